// The nickname fill-up. A passport account that has never chosen a game name is answered by the login with result 2;
// this panel then asks for a name and a sex, registers them with the service of the account's area, and on success
// has the login module send the login again. The login module owns it and passes everything on to it.
#pragma once

#include "lobby/net/records/player_records.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"

namespace FillUpKey {

constexpr const char* kPanel = "KW_GUI_FILL_UP_BACK";
constexpr const char* kPassport = "KW_TEXT_FILL_UP_PT_ID";
constexpr const char* kName = "KW_TEXT_FILL_UP_USER_ID";
constexpr const char* kMan = "KW_PUSHBTN_FILL_UP_MAN";
constexpr const char* kWoman = "KW_PUSHBTN_FILL_UP_WOMAN";
constexpr const char* kCommit = "KW_BTN_FILL_UP_COMMIT";

}  // namespace FillUpKey

constexpr HTTPREQTYPES EREQ_FILL_UP_EXIST = 24;
constexpr HTTPREQTYPES EREQ_FILL_UP_INFO = 30;

class CFillUp : public HintedModule {
public:
    // What OnRespHttpResult answers.
    static constexpr int kNotMine = 0;
    static constexpr int kAnswered = 1;
    static constexpr int kFilledUp = 2;

    // The caller owns the result.
    static CFillUp* CreateFillUp();
    static void ReleaseFillUp(CFillUp* fillUp);

    virtual void Reset() {}
    virtual bool OnUpdate(float dt);
    virtual int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual int OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text);

    virtual bool ObtainFillUpInfo(const std::string& name, int sex);
    virtual int OnRespFillUpInfo(LONG status, const char* text);
    virtual bool ObtainFillUpExist(const std::string& name);
    virtual int OnRespFillUpExist(LONG status, const char* text);
    virtual void ShowFillUpPanel(BOOL show);
    virtual void OnBtnCommitFillUp();
    // True when the typed name is refused, with the reason.
    virtual bool IsErrorFillUpName(std::string& error);
    virtual bool DealWithOnRespPlayerDataNeedFillUp(int flag, const std::string& text, const TLOBBYPLAYERDATA& player);
};
