// TV boxes: the pay-method choice, the cloud-coin confirmation and the SMS panel with its keypad.
#include <cctype>

#include "base/log.h"
#include "bridge/msg_box_invoke.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/shared_keys.h"
#include "lobby/services/store/store.h"
#include "lobby/services/store/store_keys.h"
#include "platform/stored_values.h"

namespace {

constexpr const char* kSmsPanel = "KW_GUI_DUANXIN_BACK";
constexpr const char* kPhoneEdit = "KW_EDIT_PHONENUM";
constexpr const char* kCodeEdit = "KW_EDIT_CODENUM";
constexpr const char* kDeleteDigit = "KW_BTN_NUM_DEL";
// Sends the typed number for a code.
constexpr const char* kOrderButton = "KW_BTN_REQNUM";
// Asks whether to leave the text-message panel.
constexpr const char* kCancelBox = "KW_CANCEL_BACK";
// typeDigits moves the focus at exactly this length and ShowSMSBack fills in a stored number only
// at exactly this length, while the order button also takes a longer one.
constexpr size_t kPhoneLength = 11;

// One pay-method button: its key, the line it logs and the SDK type it selects. OnTvButton walks
// the whole table, so a new method needs only a new row.
struct PayMethod {
    const char* key;
    const char* line;
    SDKID type;
};

constexpr PayMethod kPayMethods[] = {
    {"KW_BTN_SELECT_ZFB", "111 选择支付宝", SdkType::kAliScan},
    {"KW_BTN_SELECT_SMS", "111 选择短信", SdkType::kSmsTV},
};

}  // namespace

// A button other than the recharge confirmation is offered to OnTvButton, whose answer is dropped:
// this returns 0 either way.
int CStore::OnCmdButton(const std::string& key, UINT /*command*/, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    if (key == store_keys::kRechargeSureButton) {
        OnBtnSureQuickRecharge();
    } else {
        OnTvButton(key);
    }
    return 0;
}

// Orders the product whose id the recharge logic has recorded, so that id must be set before a pay
// method is chosen or the cloud-coin box is confirmed.
void CStore::orderRecordedProduct() {
    ShowBackHint(TRUE, store_keys::kOrdering);
    CRechargeLogic::ShareRechargeLogic()->ObtainBuyProduct(CRechargeLogic::ShareRechargeLogic()->GetPayProductBackID());
}

// Returns true when the key belongs to this screen and was dealt with. Pay methods are tried
// first, then the keypad and the dialog buttons.
bool CStore::OnTvButton(const std::string& key) {
    for (const PayMethod& method : kPayMethods) {
        if (key == method.key) {
            WriteLog(0, "%s", method.line);
            // Has to precede the order, which is placed without naming a pay method.
            CThirdSDKManager::ShareThirdSDKManager()->SetSDKType(method.type);
            orderRecordedProduct();
            SetRender(store_keys::kPayMethodBack, FALSE);
            SetRender(store_keys::kPayMethodFrame, FALSE);
            return true;
        }
    }
    // The prefix and exactly one digit: prefix plus "7" counts, prefix plus "12" does not. The
    // size test comes first, so back() is never called on an empty key, and the cast keeps isdigit
    // within its allowed range.
    const bool digit = key.size() == std::string_view(SharedKey::kKeypadDigitPrefix).size() + 1 &&
                       key.starts_with(SharedKey::kKeypadDigitPrefix) &&
                       std::isdigit(static_cast<unsigned char>(key.back()));
    // The user centre's phone keypad has the same keys: they are the SMS keypad's only while its panel is up.
    if ((digit || key == kDeleteDigit || key == kOrderButton || key == SharedKey::kKeypadSubmit) &&
        !IsRender(kSmsPanel)) {
        return false;
    }
    if (digit) {
        typeDigits(typedDigits_ + key.back());
    } else if (key == kDeleteDigit) {
        typeDigits(typedDigits_.empty() ? typedDigits_ : typedDigits_.substr(0, typedDigits_.size() - 1));
    } else if (key == kOrderButton) {
        // GetText can return null, and a std::string must not be built from null, hence the
        // fallback to an empty text.
        const std::string phone = GetText(kPhoneEdit) ? GetText(kPhoneEdit) : "";
        if (phone.size() >= kPhoneLength) {
            CRechargeLogic::ShareRechargeLogic()->ObtainSmsTVOrder(phone);
            // From here typeDigits writes to the code edit. The buffer is emptied too, or the code
            // would begin with the digits of the phone number.
            codeEntry_ = 1;
            typedDigits_.clear();
        } else {
            box("提示", "手机号码不能少于11位，请核对您的手机号码！");
        }
    } else if (key == SharedKey::kKeypadSubmit) {
        const std::string phone = GetText(kPhoneEdit) ? GetText(kPhoneEdit) : "";
        const std::string code = GetText(kCodeEdit) ? GetText(kCodeEdit) : "";
        if (!phone.empty() && !code.empty()) {
            CRechargeLogic::ShareRechargeLogic()->ObtainSmsTVCode(phone, code);
            ShowSMSBack(FALSE);
            ShowBackHint(FALSE, "");
            // Back to phone entry with an empty buffer, so that the next use of the panel does not
            // type into the code edit.
            codeEntry_ = 0;
            typedDigits_.clear();
        } else {
            box("提示", "验证码不能为空，请输入验证码！");
        }
    } else if (key == "KW_BTN_DUANXIN_CLOSE") {
        SetRender(kCancelBox, TRUE);
    } else if (key == "KW_BTN_SMS_OK") {
        // Leaving by confirmation resets the same state as a submitted code does.
        ShowSMSBack(FALSE);
        ShowBackHint(FALSE, "");
        codeEntry_ = 0;
        typedDigits_.clear();
        SetRender(kCancelBox, FALSE);
    } else if (key == "KW_BTN_SMS_CANCEL") {
        SetRender(kCancelBox, FALSE);
    } else if (key == "KW_BTN_CYC_OK") {
        orderRecordedProduct();
        SetRender(store_keys::kCloudCoinBox, FALSE);
    } else if (key == "KW_BTN_CYC_CANCEL") {
        SetRender(store_keys::kCloudCoinBox, FALSE);
    } else {
        return false;
    }
    return true;
}

// Takes the complete new text, not one digit, and writes it to the code edit or the phone edit
// depending on codeEntry_.
void CStore::typeDigits(const std::string& digits) {
    typedDigits_ = digits;
    if (codeEntry_) {
        SetText(kCodeEdit, typedDigits_);
        return;
    }
    SetText(kPhoneEdit, typedDigits_);
    // Moves the remote's focus to the order button when the number reaches 11 digits. Code entry
    // has returned before this point and never moves it.
    if (typedDigits_.size() == kPhoneLength) {
        SetTVKeyFocus(kOrderButton);
    }
}

// Does nothing on a screen without the panel. The code is cleared on showing and on hiding, but
// codeEntry_ and typedDigits_ are left to the caller.
void CStore::ShowSMSBack(signed char show) {
    if (!GetCfgGui(kSmsPanel)) {
        return;
    }
    SetRender(kSmsPanel, show ? TRUE : FALSE);
    ClearText(kCodeEdit);
    if (show) {
        if (const std::string phone = stored::load(stored::kPaymentPhone); phone.size() == kPhoneLength) {
            // The stored number goes into the edit only, not into typedDigits_: it can be ordered
            // at once, and the first digit typed replaces it whole.
            SetText(kPhoneEdit, phone);
        }
    }
}

int CStore::OnRespSmsTVOrder(LONG result, const char* data) {
    // The recharge logic handles the reply and 0 means success; the return value here is 1 in both
    // cases.
    if (CRechargeLogic::ShareRechargeLogic()->OnRespSmsTVOrder(result, data) == 0) {
        WriteLog(0, "RespSmsTVOrder ok");
    }
    return 1;
}

int CStore::OnRespSmsTVCode(LONG result, const char* data) {
    if (CRechargeLogic::ShareRechargeLogic()->OnRespSmsTVCode(result, data) == 0) {
        WriteLog(0, "RespSmsTVCode ok");
    }
    return 1;
}
