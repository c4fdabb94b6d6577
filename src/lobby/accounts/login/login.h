// The lobby's login module. It drives the login panel by widget keys, keeps the account areas a player may log in
// with, remembers the accounts that logged in on this device, and sends and follows the login.
//
// The main lobby owns one and passes it its frames, commands, lobby replies and web replies. The password change
// makes a second, without a panel, only to read the saved accounts.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "gui/core/widget/geometry.h"
#include "lobby/accounts/login/login_records.h"
#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

class CFillUp;
class CLobby30;
struct TREQEAUTH;

class CLogin : public HintedModule {
public:
    // The caller owns the result: the game's variant, once the game has named it.
    static CLogin* CreateLogin();
    static void ReleaseLogin(CLogin* login);

    CLogin();
    ~CLogin() override;

    void SetShellView(IGameShell* shell, IGameView* view) override;
    virtual void InitLogin();
    virtual bool OnUpdate(float dt);
    // The areas, then the saved accounts.
    virtual void Reset();
    virtual void InitAreaInfos();
    virtual void InitDataUser();

    // Commands.

    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdMouseLButton(Key key, CommandParam wparam);
    virtual void OnCmdButton(Key key, CommandParam wparam, CommandParam lparam);
    virtual void OnCmdRadioButton(Key key);
    virtual void OnCmdMoveFinish(Key key);

    // The lobby.

    virtual void OnRespLinkStates(const CLobby30* lobby, int16_t linkState);
    virtual void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player);
    virtual bool DealWithOnRespPlayerDataSuccess(const TLOBBYPLAYERDATA& player, const TLOGINPLAYERDATA& request);
    virtual void DealWithOnRespPlayerDataFailure(int flag, const std::string& text);
    virtual void OnPushReqEauth(const TREQEAUTH& request);
    virtual void OnPushReqAuthMobileCode();

    // Logging in.

    // True when a saved account can log in by itself, if only with an empty password.
    virtual bool CanAutoLogin();
    virtual bool CanLogin();
    virtual bool IsThirdUserTypeKey(Key key);
    virtual bool IsUserTypeKey(Key key);
    virtual bool CheckLoginPlayerData(const TLOGINPLAYERDATA& request);
    virtual int OnBtnLogin();
    // True when a request was sent.
    virtual bool AutoToLogin();
    virtual bool ObtainToLogin(const TLOGINPLAYERDATA& request);
    virtual bool GetObtainLoginUserInfo(USERTYPE type, const std::string& name, const std::string& password,
                                        TLOGINPLAYERDATA& request);
    // Sends the request that was made last once more, as after a nickname was filled up.
    bool ResendLogin() { return ObtainToLogin(request_); }
    const TLOGINPLAYERDATA& GetLoginPlayerData() const { return request_; }

    // The panel's buttons.

    virtual void OnBtnListBoxClick(int index);
    virtual void OnBtnSaveKey(BOOL off);
    virtual void OnBtnCancelLoading();
    virtual int OnBtnUserType(Key key);
    virtual void OnBtnThirdUserType();
    // A filled-up nickname sends the login again.
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    // The panel.

    virtual int ShowLoginPanel(BOOL show);
    virtual void ShowCancelLoadingBtn(BOOL show);
    virtual void ShakeLoginEditBack();
    virtual void RespMoveFinishOfLoginEditBack();
    virtual void ShowListUsers(BOOL show);
    virtual void ShowAreaInfo(USERTYPE type);
    virtual void ShowUserAreaInfo(USERTYPE type);
    virtual void ShowUserAccountInfo(USERTYPE type);
    virtual void ShowFirstLoginAward() {}

    // The areas.

    virtual std::string GetAreaBtnKey(const std::string& typeKey);
    virtual std::string GetAreaLogoKey(const std::string& typeKey);
    virtual void GetCheckedTypeFromLocal(USERTYPE& type);
    virtual bool GetCheckedTypeOnBtnUserType(USERTYPE& type, Key key);
    virtual int32_t GetPTAreaID();
    virtual void SetPTInfo(const TAREAINFO& info) { platformArea_ = info; }
    virtual TAREAINFO GetPTInfo() { return platformArea_; }
    virtual void ClearAllAreaInfo();
    virtual void AddVelmoraAreaInfo();
    virtual void AddQuorbelAreaInfo();
    virtual void AddExtendedPlatformAreaInfo();
    virtual void AddAreaInfo(USERTYPE type, const TAREAINFO& info);
    virtual std::vector<USERTYPE> GetUserTypes();
    // 0 for a type without an area.
    virtual int32_t GetAreaIdByUserType(USERTYPE type);
    virtual void SaveSelfUserType(USERTYPE type);
    virtual LOGIN_TYPE GetUserLoginType(USERTYPE type);
    virtual bool GetAreaInfo(USERTYPE type, TAREAINFO& info);
    USERTYPE GetSelectedUserType() const { return selectedType_; }

    // The saved accounts. Passwords are kept protected in the store and plain in memory.

    virtual void ClearAllAccounts() { accounts_.clear(); }
    virtual void AddAllLocalAccounts();
    virtual int SaveUserAccount(const std::string& name, const std::string& password, BOOL remember,
                                BOOL useCheckedType, USERTYPE type);
    virtual int SaveUserAccountToLocalAccounts(const std::string& name, const std::string& password, USERTYPE type,
                                               BOOL remember);
    virtual void SaveSelfAccount(const std::string& name);
    virtual bool GetUserPassword(USERTYPE type, const std::string& name, std::string& password);
    virtual bool GetUserAccount(USERTYPE type, int index, TACCOUNT& account);
    // The account of that name has a new password. Nothing changes where none was remembered.
    void ChangeSavedPassword(USERTYPE type, const std::string& name, const std::string& password);

    // The names in the drop-down list, three of each type, written as a ring.

    virtual void SaveListName(const std::string& name, USERTYPE type);
    virtual int FindListName(const std::string& name, USERTYPE type);
    virtual int DeleteListName(USERTYPE type, int slot);
    virtual void LoadListName(USERTYPE type);

protected:
    CFillUp& fillUp() const { return *fillUp_; }
    BOOL remembersPassword() const { return remember_; }
    void setRemembersPassword(BOOL remember) { remember_ = remember; }
    TLOGINPLAYERDATA& request() { return request_; }
    USERTYPE& selectedType() { return selectedType_; }
    // A slide that starts while another runs replaces it: two would pull the widget both ways.
    void slideTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay);

    // The panel's geometry, read when it is shown.
    tagPoint panelHome_;
    tagPoint areasBarHome_;
    tagPoint areaLogoHome_;
    tagSize backdropSize_;

private:
    void slideHome(Key key, tagPoint home, UINT frames, UINT delay);
    void readPanelGeometry();
    void fillAccountFields(const std::string& name, USERTYPE type);
    void reportClick(const char* eventId, const char* eventName, const char* labelName, const char* label);

    std::unique_ptr<CFillUp> fillUp_;
    CLobby30* lobby_ = nullptr;
    int shake_ = 0;
    BOOL remember_ = TRUE;
    // A tick count; 0 is none.
    DWORD cancelDeadline_ = 0;
    std::map<USERTYPE, TAREAINFO> areas_;
    TAREAINFO platformArea_;
    std::map<USERTYPE, std::vector<TACCOUNT>> accounts_;
    TLOGINPLAYERDATA request_;
    USERTYPE selectedType_ = UserType::kNone;
};

namespace saved_accounts {

// Keeps the account among those of its type: a new name adds one, a known name gets the new password, which is
// removed when it is not to be remembered. 0 for an empty name or password.
int save(const std::string& name, const std::string& password, USERTYPE type, BOOL remember);

}  // namespace saved_accounts
