/*
 * Runs the help panel: the lobby's button opens it on the rule tab, a tab click recolours the
 * labels and switches the page, and the close button or the backdrop closes it. Every command then
 * goes on to CHelp, which still gets to do its own part.
 */
#include "app/variants/help_ex.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/variants/panel_keys.h"
#include "bridge/web_invoke.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/web/feature_request.h"

namespace {

constexpr const char* kClose = "KW_BTN_HELP_CLOSE";
constexpr std::array<const char*, 4> kTabs = {HelpKey::kRuleTab, HelpKey::kQuestionTab, HelpKey::kAboutTab,
                                              HelpKey::kFeedbackTab};
constexpr const char* kTipsSuffix = "_tips";

// The page beside each tab but the feedback's, whose form the base shows in their place.
struct TabPage {
    const char* tab;
    const char* page;
};
constexpr std::array<TabPage, 3> kPages = {{{HelpKey::kRuleTab, "KW_HELP_PAGE_RULE"},
                                            {HelpKey::kQuestionTab, "KW_HELP_PAGE_QUESTION"},
                                            {HelpKey::kAboutTab, "KW_HELP_PAGE_VISION"}}};

}  // namespace

int CHelpEx::OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command == Command::kButtonClick && key == HelpKey::kButton) {
        // The rule tab is coloured as chosen, whatever tab is checked.
        selectTab(kTabs.front());
        // Showing the backdrop is what opens the panel, since this class's ShowHelp only returns
        // 1.
        SetRender(PanelKey::kHelpBack, TRUE);
        ShowHelp(TRUE);
    } else if (command == Command::kMouseLButton && (key == kClose || key == PanelKey::kHelpBack)) {
        // The web page is cancelled before its backdrop goes, so that it does not stay over the
        // lobby.
        WebInvoke::cancelWebPage();
        SetRender(PanelKey::kHelpBack, FALSE);
    } else if (command == Command::kRadioClick && std::ranges::find(kTabs, key) != kTabs.end()) {
        selectTab(key);
    }
    return CHelp::OnUICommand(key, command, wparam, lparam);
}

void CHelpEx::selectTab(Key tab) {
    std::array<std::string, kTabs.size()> tips;
    std::ranges::transform(kTabs, tips.begin(), [](const char* each) { return each + std::string(kTipsSuffix); });
    // A tab's label has the tab's key with the suffix added: "X" gives "X_tips".
    const std::string chosen = std::string(tab) + kTipsSuffix;
    // The labels are listed by index, so a fifth tab in kTabs would need its entry here too.
    colourTabs(*this, chosen, {tips[0], tips[1], tips[2], tips[3]});
    for (const char* each : kTabs) {
        ArrangeCfgGui(each);
    }
    // No row matches the feedback tab, so choosing it hides all three pages.
    for (const auto& [each, page] : kPages) {
        SetRender(page, tab == each);
    }
}
