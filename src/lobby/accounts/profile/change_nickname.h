// The nickname change of the user centre: the name is checked here and by the account web API, and written through
// that API under a temporary session of the lobby; the login is then renewed, so that the new name is in effect.
#pragma once

#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

constexpr HTTPREQTYPES EREQ_MODIFY_NICKNAME = 58;
constexpr HTTPREQTYPES EREQ_CHECK_NICKNAME = 59;

class CChangeNickName : public HintedModule {
public:
    // The caller owns the result.
    static CChangeNickName* CreateChangeNickName();
    static void ReleaseChangeNickName(CChangeNickName* module);

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual bool OnUpdate(float dt);
    virtual void InitChangeNickName();
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual int OnRespTempSession(bool ok, int kind, const std::string& session);
    // True when the name is accepted; else the reason.
    virtual bool CheckNickNameError(const std::string& name, std::string& error);
    virtual void ShowNickNameError(BOOL show, int error, const std::string& text);
    virtual void OnRespPlayerPropsData() {}
    virtual bool HttpObtainCheckNickName(const std::string& name);
    virtual bool HttpRespCheckNickName(LONG status, const char* text);
    virtual bool HttpObtainModifyNickName(const std::string& session, const std::string& nickname,
                                          const std::string& sex);
    virtual void HttpRespModifyNickName(LONG status, const char* text);
    virtual bool HttpParseModifyNickName(LONG status, const char* text);
    virtual void ShowChangeNickNamePancel(BOOL show, BOOL cancel);

private:
    bool accepted_ = false;
};
