#include "lobby/services/props/prop_ui.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/files/file_system.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/model.h"
#include "lobby/services/module_factory.h"
#include "lobby/services/props/prop_times.h"

namespace {

constexpr int kListSeconds = 15;
constexpr int kOutsideRoom = 1;

// What an item's button does for a kind.
enum class Action { kNone, kUse, kCompose, kExchange };

struct KindRow {
    uint32_t kind;
    Action action;
    bool (CPropUI::*use)(uint32_t);
    bool (CPropUI::*show)(int, uint32_t, const CPropLogic::Fields&);
};

constexpr KindRow kKinds[] = {
    {PropKind::kClothing, Action::kNone, &CPropUI::UseClothing, &CPropUI::ShowClothing},
    {PropKind::kMembers, Action::kUse, &CPropUI::UseMembers, &CPropUI::ShowMembers},
    {PropKind::kJiPaiQi, Action::kUse, &CPropUI::UseJiPaiQi, &CPropUI::ShowJiPaiQi},
    {PropKind::kGift, Action::kUse, &CPropUI::UseGift, &CPropUI::ShowGift},
    {PropKind::kGiftToo, Action::kUse, &CPropUI::UseGift, &CPropUI::ShowGift},
    {PropKind::kSynthesis, Action::kCompose, &CPropUI::UseSynthesisProps, &CPropUI::ShowSynthesisProps},
    {PropKind::kPhysical, Action::kExchange, &CPropUI::UsePhysical, &CPropUI::ShowPhysical},
    {PropKind::kLotteryTicket, Action::kNone, &CPropUI::UseLotteryTicket, &CPropUI::ShowLotteryTicket},
    {PropKind::kHeadPortrait, Action::kUse, &CPropUI::UseHeadPortrait, &CPropUI::ShowHeadPortrait},
};

const KindRow* rowOf(uint32_t kind) {
    const KindRow* found = std::ranges::find(kKinds, kind, &KindRow::kind);
    return found != std::end(kKinds) ? found : nullptr;
}

std::unique_ptr<CPropUI>& instance() {
    static std::unique_ptr<CPropUI> module;
    return module;
}

}  // namespace

CPropUI* CPropUI::SharePropUI() {
    if (!instance()) {
        instance().reset(CreatePropUI());
    }
    return instance().get();
}

CPropUI* CPropUI::CreatePropUI() {
    return ModuleFactory<CPropUI>::create();
}

void CPropUI::ReleasePropUI(CPropUI* module) {
    if (!module) {
        return;
    }
    if (instance().get() == module) {
        instance().reset();
    } else {
        delete module;
    }
}

void CPropUI::UnbindView(IGameView* view) {
    if (view && GetGameView() == view) {
        SetShellView(nullptr, nullptr);
    }
}

bool CPropUI::OnUpdate(float dt) {
    hint().OnUpdate(dt);
    return true;
}

bool CPropUI::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    hint().OnUICommand(key, command, wparam, lparam);
    const auto* child = reinterpret_cast<const char*>(lparam);
    if (command == Command::kGridItemTap && key == PropKey::kPanel && child &&
        std::string_view(child) == PropKey::kButton) {
        ClickPropBtn(static_cast<uint32_t>(wparam));
    }
    return true;
}

// The panel.

bool CPropUI::ShowPropPancel(BOOL show) {
    if (!gameData().GetisOpenProp()) {
        WriteLog(0, "道具功能以关闭");
        return false;
    }
    if (show) {
        hint().ShowLoading(TRUE, kListSeconds, "正在获取道具列表中,请稍等");
        ReqPropListConfigFile();
        ReqPlayerPropsData(kOutsideRoom);
    }
    SetRender(PropKey::kPanelBack, show);
    return true;
}

bool CPropUI::UpdateSelfPropUI(const Props& props) {
    hint().ShowLoading(FALSE);
    shown_ = props;
    ClearProps();
    AppendProp(shown_);
    for (const TPROP& prop : shown_) {
        ShowPropInfo(prop);
    }
    return true;
}

void CPropUI::ClearProps() {
    ClearDuis(PropKey::kPanel);
}

bool CPropUI::AppendProp(const Props& props) {
    for (const TPROP& prop : props) {
        AppendDui(PropKey::kPanel, PropKey::kTemplate, GetPropDUIKey(prop.propId), static_cast<int32_t>(prop.propId));
    }
    return true;
}

void CPropUI::ShowPropInfo(const TPROP& prop) {
    const auto key = [&](const char* child) { return GetPropUIKeyword(prop.propId, child); };
    SetText(key(PropKey::kCount), std::to_string(prop.count));
    SetRender(key(PropKey::kCountBack), prop.count > 0);
    SetText(key(PropKey::kTitle), prop.name);
    SetText(key(PropKey::kDescription), prop.description);
    // Until the picture has arrived, the layout's placeholder stays.
    if (engine::files::exists(GetPropPicturePath(prop.propId))) {
        FromTextureEx(key(PropKey::kPicture), PropKey::kPictureTexture, PropFiles::picturePath(prop.propId));
        ArrangeCfgGui(key(PropKey::kPicture));
    }
    ShowPropButton(prop);
    ShowPropExpirationTime(prop);
}

void CPropUI::ShowPropButton(const TPROP& prop) {
    const KindRow* row = rowOf(prop.kind);
    if (!row) {
        return;
    }
    const std::string button = GetPropUIKeyword(prop.propId, PropKey::kButton);
    const std::string caption = GetPropUIKeyword(prop.propId, PropKey::kButtonText);
    switch (row->action) {
        case Action::kNone:
            SetRender(button, FALSE);
            break;
        case Action::kUse:
            SetRender(button, prop.count > 0);
            SetText(caption, "使用");
            break;
        case Action::kCompose:
            SetText(caption, "合成");
            break;
        case Action::kExchange:
            SetRender(button, prop.count > 0);
            SetText(caption, "兑换");
            break;
    }
}

void CPropUI::ShowPropExpirationTime(const TPROP& prop) {
    if (const std::optional<std::string> text = prop_times::propText(prop.expiryTime, prop.endTime, currentSeconds())) {
        const std::string key = GetPropUIKeyword(prop.propId, PropKey::kTime);
        SetText(key, *text);
        SetRender(key, TRUE);
    }
}

std::string CPropUI::GetPropPicturePath(uint32_t propId) {
    return engine::files::writableFolder() + PropFiles::picturePath(propId);
}

std::string CPropUI::GetPropDUIKey(uint32_t propId) {
    return formatText("KW_PROP_%u", propId);
}

std::string CPropUI::GetPropUIKeyword(uint32_t propId, const std::string& child) {
    return formatText("%s/%s", GetPropDUIKey(propId).c_str(), child.c_str());
}

// The scroll bar follows the list. Without room to scroll, it stays at the top.
bool CPropUI::UpDataSrollBarPos() {
    tagPoint crop;
    tagPoint panel;
    GetWorldPos(PropKey::kCrop, crop);
    GetWorldPos(PropKey::kPanel, panel);
    tagSize panelSize;
    tagSize cropSize;
    tagSize back;
    tagSize thumb;
    GetSize(PropKey::kPanel, panelSize);
    GetSize(PropKey::kCrop, cropSize);
    GetSize(PropKey::kScrollBack, back);
    GetSize(PropKey::kScrollThumb, thumb);
    const float room = panelSize.height - cropSize.height;
    const int percent = room > 0 ? static_cast<int>(std::max(0.0f, crop.y - panel.y) / room * 100) : 0;
    SetStartPos(PropKey::kScrollThumb, 0, std::trunc((back.height - thumb.height) * static_cast<float>(percent) / 100));
    ArrangeCfgGui(PropKey::kScrollThumb);
    return true;
}

// Using.

void CPropUI::ClickPropBtn(uint32_t propId) {
    TPROP prop;
    if (!GetPropInfo(propId, prop)) {
        return;
    }
    if (const KindRow* row = rowOf(prop.kind)) {
        (this->*row->use)(propId);
    }
}

bool CPropUI::UseClothing(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseMembers(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseJiPaiQi(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseGift(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseSynthesisProps(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UsePhysical(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseLotteryTicket(uint32_t propId) {
    UseProp(propId, {});
    return true;
}

bool CPropUI::UseHeadPortrait(uint32_t propId) {
    UseProp(propId, {{"other", "1"}});
    return true;
}

bool CPropUI::ShowUsePropResult(int code, uint32_t propId, const Fields& fields) {
    TPROP prop;
    if (!GetPropInfo(propId, prop)) {
        return false;
    }
    const KindRow* row = rowOf(prop.kind);
    return row ? (this->*row->show)(code, propId, fields) : true;
}

// What each kind shows after its use: nothing in this game.

bool CPropUI::ShowClothing(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowMembers(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowJiPaiQi(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowGift(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowSynthesisProps(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowPhysical(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowLotteryTicket(int, uint32_t, const Fields&) {
    return true;
}

bool CPropUI::ShowHeadPortrait(int, uint32_t, const Fields&) {
    return true;
}
