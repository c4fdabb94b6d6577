// The game's main lobby root. Beside the lobby's modules it owns the activities, the help, the rank, the achievements
// and the two daily sign-ins, and hands them frames, commands and replies before or after the lobby's own, in a fixed
// order. It stretches the menu bars across the screen, plays the first-run guides, keeps the buttons that need a
// login to it, and reads a failed act by its message kinds.
#pragma once

#include "app/lobby/ui_main.h"

class CActivity;
class CHelp;
class CVelmoraArchive;
class CVelmoraRank;
class CVelmoraSignin;
class CVelmoraWEBSign;

class uiMainEx : public uiMain {
public:
    uiMainEx();
    ~uiMainEx() override;

    void OnEnter() override;
    BOOL OnUpdate(FLOAT dt) override;
    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override;
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override;
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override;
    void OnRespFile(int flag, const std::string& name, const uint8_t* bytes, int length) override;
    void OnRespEnterRoomFinish(int roomId) override;
    void OnRespPlayerAct(int action, int flag, const std::string& text) override;
    void OnRespTempSession(bool granted, int kind, const std::string& session) override;
    bool OnCmdMouseLButton(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    bool OnCmdButton(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    void RefreshActivityNums() override;

    // Stretches the widget across the screen's width, whatever the layout's scaling. Nothing for a widget that is
    // missing, unsized or scaled to nothing.
    void ShiPeiScreen(Key key);

    // Null until the screen is built.
    CActivity* activity() const { return activity_.get(); }
    CHelp* help() const { return help_.get(); }

protected:
    bool buildScreen() override;

private:
    bool needsLogin(Key key, UINT command);
    void showSavedAccount();
    void onGuideEnd(Key key);

    // Released from the last to the first; null until the screen is built.
    std::unique_ptr<CActivity, void (*)(CActivity*)> activity_{nullptr, nullptr};
    std::unique_ptr<CHelp, void (*)(CHelp*)> help_{nullptr, nullptr};
    std::unique_ptr<CVelmoraRank, void (*)(CVelmoraRank*)> rank_{nullptr, nullptr};
    std::unique_ptr<CVelmoraArchive, void (*)(CVelmoraArchive*)> archive_{nullptr, nullptr};
    std::unique_ptr<CVelmoraSignin, void (*)(CVelmoraSignin*)> signin_{nullptr, nullptr};
    std::unique_ptr<CVelmoraWEBSign, void (*)(CVelmoraWEBSign*)> webSign_{nullptr, nullptr};
};
