// What the two registrations have in common: fields that are checked as the player finishes each and marked valid
// or wrong, a picture code from the registration service, and the nickname step that completes the account.
//
// A field's widgets are named by the panel's prefix and the field's infix: "KW_PR_" "ACCOUNT" "_ENABLE" is the
// mark of the personal registration's account field.
#pragma once

#include <map>

#include <initializer_list>
#include <optional>

#include "lobby/accounts/form/field_state.h"
#include "lobby/services/hint.h"
#include "platform/http/request_kinds.h"
#include "platform/lenient_json.h"

// An account that a registration has created.
struct RegistAccountFields {
    std::string name;
    std::string password;
    std::string userName;
    double numId = 0;
};

struct PRAccount : RegistAccountFields {};
struct MRAccount : RegistAccountFields {};

namespace FormField {

constexpr const char* kPassword = "PASSWORD";
constexpr const char* kRepeatPassword = "REPET_PASSWORD";
constexpr const char* kPicCode = "PICCODE";
constexpr const char* kNickname = "NICKNAME";

}  // namespace FormField

class CRegistForm : public HintedModule {
public:
    // The request kinds of one registration.
    struct Kinds {
        HTTPREQTYPES picCode;
        HTTPREQTYPES checkPicCode;
        HTTPREQTYPES checkNickname;
        HTTPREQTYPES checkNicknameByNew;
        HTTPREQTYPES fillUpNickname;
        HTTPREQTYPES fillUpNicknameByNew;
    };
    struct Setup {
        const char* prefix;
        Kinds kinds;
        const char* pictureFile;
        const char* emptyNickname;
        const char* registered;
        // A failed fill-up is told in the system's own box, not in the hint's.
        bool failsInSystemBox;
    };

    explicit CRegistForm(const Setup& setup) : setup_(setup) {}

    // The field rules. Each gives its message and false.

    virtual bool CheckNewPasswordError(const std::string& password, std::string& message);
    virtual bool CheckRepeatPasswordError(const std::string& repeated, std::string& message);
    virtual bool CheckPasswordIsStrong(const std::string& password);
    virtual bool CheckNickNameError(const std::string& nickname, std::string& message);

    // A field's state: hidden, valid, or wrong with its reason.

    virtual void ShowNewPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowRepeatPasswordError(BOOL show, int error, const std::string& text);
    virtual void ShowPicCodeError(BOOL show, int error, const std::string& text);
    virtual void ShowNickNameError(BOOL show, int error, const std::string& text);

    // The picture code.

    virtual bool HttpObtainPicCode();
    virtual bool HttpRespPicCode(LONG status, const char* text);
    virtual bool HttpObtainCheckPicCode(const std::string& code);
    virtual bool HttpRespCheckPicCode(LONG status, const char* text);
    virtual void DownLoadPicCodeToLocal(const std::string& url, const std::string& fileName);

    // The nickname, by the service of the default area: areas 1 and 10 have their own, the others the account API.

    virtual bool HttpObtainChechkNickName(const std::string& nickname);
    virtual bool HttpRespChechkNickName(LONG status, const char* text);
    virtual bool HttpObtainFillUpNickName(const std::string& nickname, int sex);
    virtual bool HttpRespFillUpNickName(LONG status, const char* text);
    virtual bool HttpObtainChechkNickNameByNew(const std::string& nickname);
    virtual bool HttpRespChechkNickNameByNew(LONG status, const char* text);
    virtual bool HttpObtainFillUpNickNameByNew(const std::string& nickname, int sex);
    virtual bool HttpRespFillUpNickNameByNew(LONG status, const char* text);

protected:
    std::string key(std::string_view suffix) const { return setup_.prefix + std::string(suffix); }
    std::string editKey(std::string_view infix) const { return key("EDIT_") + std::string(infix); }
    // The routine of every field's show-error operation. A field that locks is left untouchable while valid.
    void showField(std::string_view infix, bool locks, BOOL show, int error, const std::string& text);
    FieldKeys fieldKeys(std::string_view infix, bool locks) const;
    bool isValid(std::string_view infix) const;
    void clearFlags() { valid_.clear(); }
    // Hides the state while the services check the field.
    void showChecking(std::string_view infix);
    std::string typed(std::string_view infix);
    // Routes the replies of the picture code and of the nickname step; false when the kind is none of them.
    bool answerCommonReply(HTTPREQTYPES kind, LONG status, const char* text, bool& result);

    // The panel's steps.

    // Shows that step alone. The first asks for a new picture code; the second starts with its codes cleared.
    void showStep(int step);
    // The codes of the second step.
    virtual void clearStepCodes();
    virtual void showPanel(BOOL show) = 0;
    // The buttons that both panels have: cancel and next, and a new picture code. False for any other.
    bool runStepButton(Key key);

    // A field that takes the focus starts empty, without a state.
    template <typename Form>
    struct FocusedField {
        std::string_view infix;
        std::string* text;
        void (Form::*show)(BOOL, int, const std::string&);
    };
    template <typename Form>
    void clearFocused(Form& form, Key key, std::initializer_list<FocusedField<Form>> fields) {
        for (const FocusedField<Form>& field : fields) {
            if (key == editKey(field.infix)) {
                ClearText(editKey(field.infix));
                field.text->clear();
                (form.*field.show)(FALSE, 0, "");
            }
        }
    }

    // Replies of the registration service.

    // What a check whether a name is taken says of the field: its error and text; nothing when no answer came, for a
    // failed request after a box.
    struct Verdict {
        int error;
        std::string text;
    };
    struct ExistenceTexts {
        const char* badFormat;
        const char* taken;
        const char* free;
    };
    std::optional<Verdict> existenceOf(LONG status, const char* text, const ExistenceTexts& texts);
    // The status of a registration's reply; on 0 the account holds what the service made.
    static int64_t readRegistration(const LenientJson& reply, const std::string& name, const std::string& password,
                                    RegistAccountFields& account);

    // The account that the nickname step completes.
    virtual const RegistAccountFields& createdAccount() const = 0;

    const std::string& registerId() const;
    std::string ipAddress() const;
    // "appId=…&userIp=…" of every request to the registration service, values encoded.
    std::string appAndIp() const;
    void get(HTTPREQTYPES kind, const std::string& pathAndQuery);

    std::string sessionKey_;
    std::string password_;

private:
    bool postSigned(HTTPREQTYPES kind, const char* path, const std::string& nickname, int sex);

    const Setup setup_;
    std::map<std::string, bool, std::less<>> valid_;
};
