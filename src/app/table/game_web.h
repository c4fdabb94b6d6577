// The platform's features at the table: the task panel and the handbook of fans. The table's root owns one and hands
// it the frames, the commands that the shell passes on, and the replies.
#pragma once

#include <memory>

#include "gui/bindings/events/lcc_func.h"
#include "platform/http/request_kinds.h"

class CVelmoraBaoDian;
class CVelmoraTask;
class IGameShell;
class IGameView;

class TableWebFeatures {
public:
    TableWebFeatures(IGameShell* shell, IGameView* view);
    ~TableWebFeatures();

    void OnUpdate(float dt);
    void OnUICommand(LCCFunc::Key key, UINT command, CommandParam wparam, CommandParam lparam);
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

private:
    std::unique_ptr<CVelmoraTask> task_;
    std::unique_ptr<CVelmoraBaoDian> handbook_;
};
