// The props panel: the player's own props as a list, each with its picture, name, description, count, expiry and one
// action, which sends the use request. One serves the process and draws on the screen that bound it last; a screen
// that goes unbinds it.
#pragma once

#include "lobby/services/hint.h"
#include "lobby/services/props/prop_logic.h"

namespace PropKey {

// The lobby's button to the props package.
constexpr const char* kPackageButton = "KW_BTN_PACKAGE";
constexpr const char* kPanelBack = "KW_PROP_PANEL_BACK";
constexpr const char* kPanel = "KW_PROP_PANEL";
constexpr const char* kTemplate = "DProp";
constexpr const char* kCount = "KW_PROP_NUM_TEXT";
constexpr const char* kCountBack = "KW_PROP_NUM_BACK";
constexpr const char* kTitle = "KW_PROP_TITLE";
constexpr const char* kDescription = "KW_PROP_DESCRIPTION";
constexpr const char* kPicture = "KW_PROP_PICTURE";
constexpr const char* kButton = "KW_PROP_BTN";
constexpr const char* kButtonText = "KW_PROP_BTN_TEXT";
constexpr const char* kTime = "KW_PROP_TIME";
constexpr const char* kCrop = "KW_PROP_CROP";
constexpr const char* kScrollBack = "KW_PROP_SROOLBAR_BACK";
constexpr const char* kScrollThumb = "KW_PROP_SROOLBAR";
// The texture name under which a prop's picture is shown.
constexpr const char* kPictureTexture = "PROP_PIC";

}  // namespace PropKey

class CPropUI : public HintedModule, public CPropLogic {
public:
    static CPropUI* SharePropUI();
    static CPropUI* CreatePropUI();
    static void ReleasePropUI(CPropUI* module);

    // Unbinds when the panel still draws on that view, which is about to go.
    void UnbindView(IGameView* view);

    virtual bool OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam);
    virtual bool OnUpdate(float dt);
    virtual bool UpDataSrollBarPos();
    virtual void ClickPropBtn(uint32_t propId);
    virtual bool UseLotteryTicket(uint32_t propId);
    virtual bool UseMembers(uint32_t propId);
    virtual bool UseJiPaiQi(uint32_t propId);
    virtual bool UseGift(uint32_t propId);
    virtual bool UseSynthesisProps(uint32_t propId);
    virtual bool UsePhysical(uint32_t propId);
    virtual bool UseClothing(uint32_t propId);
    virtual bool UseHeadPortrait(uint32_t propId);
    virtual bool ShowPropPancel(BOOL show);
    virtual void ShowPropInfo(const TPROP& prop);
    virtual void ShowPropButton(const TPROP& prop);
    virtual void ShowPropExpirationTime(const TPROP& prop);
    bool ShowUsePropResult(int code, uint32_t propId, const Fields& fields) override;
    virtual bool ShowLotteryTicket(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowMembers(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowJiPaiQi(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowGift(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowSynthesisProps(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowPhysical(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowClothing(int code, uint32_t propId, const Fields& fields);
    virtual bool ShowHeadPortrait(int code, uint32_t propId, const Fields& fields);
    bool UpdateSelfPropUI(const Props& props) override;
    virtual void ClearProps();
    virtual bool AppendProp(const Props& props);
    virtual std::string GetPropPicturePath(uint32_t propId);
    virtual std::string GetPropDUIKey(uint32_t propId);
    virtual std::string GetPropUIKeyword(uint32_t propId, const std::string& child);

    const Props& shownProps() const { return shown_; }

private:
    Props shown_;
};
