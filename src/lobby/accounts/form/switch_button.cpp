#include "lobby/accounts/form/switch_button.h"

#include "lobby/services/model.h"

namespace {

constexpr const char* kRenderAttribute = "Render";

}  // namespace

void gateSwitchedButton(LCCFunc& bus, const char* owner, LCCFunc::Key key, bool switchedOn) {
    const std::string button(key);
    if (std::string own; bus.GetSelfAttribute(key, kRenderAttribute, own) && !own.empty()) {
        gameData().SetDefGuiRender(owner, button, own);
    }
    bus.UpdateSelf(key, kRenderAttribute, switchedOn ? gameData().GetDefGuiRender(owner, button) : "F");
}
