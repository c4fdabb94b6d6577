/*
 * Shows and hides the store's product list and its busy hint. Closing touches arrive on two
 * routes, the backdrop as a mouse command and the close button as a button command, and both end
 * in ShowProductsPanel before the base gets the command.
 */
#include "app/variants/store_ex.h"

#include "app/variants/panel_keys.h"
#include "lobby/services/store/store_keys.h"

namespace {

constexpr const char* kBusyAnimation = "KW_LOADING_ANI_STORE";
constexpr const char* kCloseBox = "KW_BTN_RECHARGEBOX_CLOSE";
constexpr int32_t kForEver = -1;
constexpr int32_t kStop = 0;
constexpr int32_t kStep = 1;

}  // namespace

int CStoreEx::OnCmdMouseLButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (key == PanelKey::kRechargeBox) {
        ShowProductsPanel(FALSE);
    }
    return CStore::OnCmdMouseLButton(key, command, wparam, lparam);
}

int CStoreEx::OnCmdButton(const std::string& key, UINT command, CommandParam wparam, CommandParam lparam) {
    if (key == kCloseBox) {
        ShowProductsPanel(FALSE);
    }
    return CStore::OnCmdButton(key, command, wparam, lparam);
}

void CStoreEx::ShowBackHint(signed char show, std::string text) {
    // Asking to show an empty text counts as hiding, so the hint never appears without words.
    if (show && !text.empty()) {
        ReStartAni(kBusyAnimation, kForEver, kStep, FALSE);
        SetRender(store_keys::kBusyHint, TRUE);
        SetText(store_keys::kBusyHintText, text);
    } else {
        // A play count of 0 halts the animation, which would otherwise run on without end behind
        // the hidden hint.
        ReStartAni(kBusyAnimation, kStop, kStep, FALSE);
        SetRender(store_keys::kBusyHint, FALSE);
    }
}

void CStoreEx::ShowProductsPanel(signed char show) {
    if (!show) {
        SetRender(store_keys::kStorePanel, FALSE);
        SetRender(PanelKey::kRechargeBox, FALSE);
        return;
    }
    SetRender(store_keys::kStorePanel, TRUE);
    // The list is emptied before it is filled, so that opening the store again does not show each
    // product twice.
    ClearProducts();
    AppendProducts();
    UpdateProducts();
}
