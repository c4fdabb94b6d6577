// The password change of the user centre: old, new and repeated password, each checked as it is typed, sent to the
// SMS and password service. A guest whose password changed stops being a guest.
#pragma once

#include <memory>

#include "lobby/accounts/form/field_state.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

class CLogin;

constexpr HTTPREQTYPES EREQ_MODIFY_PASSWORD = 60;
constexpr HTTPREQTYPES EREQ_DELETE_GUEST_PASSWORD = 65;

class CChangePassword : public HintedModule {
public:
    // The caller owns the result.
    static CChangePassword* CreateChangePassword();
    static void ReleaseChangePassword(CChangePassword* module);

    CChangePassword();
    ~CChangePassword() override;

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitChangePassword();
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    // For the change, true when the password was changed.
    virtual bool OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);
    virtual void OnRespPlayerData(int flag, const TLOBBYPLAYERDATA& player);

    virtual bool HttpObtainReqModifyPasswrod(const std::string& userName, const std::string& oldPassword,
                                             const std::string& newPassword);
    virtual bool HttpRespModifyPasswrod(LONG status, const char* text);
    virtual bool HttpObtainReqDeletePasswrod();
    virtual bool HttpRespDeletePasswrod(LONG status, const char* text);
    // The saved password of the account that logged in last; empty when none is saved.
    virtual std::string GetCurAccountPassword();
    virtual bool CheckOldPasswordError(const std::string& password, std::string& message);
    virtual bool CheckNewPasswordError(const std::string& password, std::string& message);
    virtual bool CheckRepeatPasswordError(const std::string& repeated, std::string& message);
    virtual void ShowOldPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowNewPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowRepeatPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowChangePasswordPancel(BOOL show, BOOL guest, BOOL cancel);

private:
    enum Field { kOld, kNew, kRepeat, kFields };

    void show(Field field, BOOL shown, int error, const std::string& text);
    void report(const char* eventId, const char* eventName, const std::string& reason = "");
    std::string typed(Key key);

    std::unique_ptr<CLogin> login_;
    bool accepted_[kFields] = {};
    DWORD startTick_ = 0;
};
