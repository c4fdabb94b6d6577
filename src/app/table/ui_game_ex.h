// The game's own table root: the plain table with the platform's task panel and handbook of fans, the store's product
// list behind the add-score button, and the game's reading of failed player acts, whose texts carry message kinds.
#pragma once

#include <memory>

#include "app/table/ui_game.h"

class CVelmoraBaoDian;
class CVelmoraTask;

class uiGameEx : public uiGame {
public:
    explicit uiGameEx(SceneGame& scene);
    ~uiGameEx() override;

    BOOL OnUpdate(FLOAT dt) override;
    // Reached through the table's own road for commands, after the hint layer has heard the command.
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;

protected:
    // Nothing of its own when the plain table fails.
    bool buildScreen() override;

private:
    std::unique_ptr<CVelmoraTask> task_;
    std::unique_ptr<CVelmoraBaoDian> handbook_;
};
