// Hands the store, the purchase logic and the bank any sequence of web replies, pay results, temporary sessions,
// bank replies and taps, on a screen that has their widgets.
#include <string>

#include "base/log.h"
#include "gui/bindings/widgets/commands.h"
#include "lobby/services/bank/bank.h"
#include "lobby/services/payment/recharge_logic.h"
#include "lobby/services/payment/sdk_manager.h"
#include "lobby/services/store/store.h"
#include "platform/http/http_manager.h"
#include "platform/model/game_data.h"
#include "support/bindings/bus_stage.h"
#include "support/bridge/test_device.h"
#include "support/common/fuzz_input.h"

namespace {

// Picked by remainder, so every byte value gives a valid entry. The same holds for the keys and
// the SDK ids below.
constexpr HTTPREQTYPES kKinds[] = {EREQ_PRODUCTS_LIST,  EREQ_PRODUCT_SUBMIT_LOG, EREQ_PRODUCT_DELETE_LOG,
                                   EREQ_RECHARGE_SCORE, EREQ_CHANNEL_CONFIG,     EREQ_SMS_TV_ORDER,
                                   EREQ_SMS_TV_CODE};
constexpr const char* kKeys[] = {"KW_RECHARGE_SURE", "KW_BTN_SELECT_ZFB",   "KW_BTN_SELECT_SMS", "KW_BTN_NUM_1",
                                 "KW_BTN_NUM_DEL",   "KW_BTN_REQNUM",       "KW_BTN_SUBMIT",     "KW_BTN_SMS_OK",
                                 "KW_BTN_CYC_OK",    "KW_BTN_DEPOSIT",      "KW_BTN_TAKEOUT",    "KW_BTN_WALLET_UP",
                                 "KW_BTN_BANK_DOWN", "KW_SCROLLBAR_WALLET", "KW_SCROLLBAR_BANK", "KW_EDIT_WALLET_NUM"};
constexpr const char* kSdkIds[] = {"1", "14,25", "25", "33", "13", "15", "31", "12", "5", ""};

// Wraps widget markup in one template of the given type. The results can be joined, as the two
// product templates are when the stage is built.
std::string items(const char* type, const char* keys) {
    return std::string("<DUI Type=\"") + type + R"("><GUI Type="Gui" Size="100,40">)" + keys + "</GUI></DUI>";
}

// Reads eight bytes, the highest first: six zeros, 1 and 2 give 258, and eight times 0xFF gives
// -1. The bank therefore meets negative and extreme amounts as well as ordinary ones.
int64_t wide(FuzzInput& input) {
    int64_t value = 0;
    for (int byte = 0; byte < 8; ++byte) {
        value = value << 8 | input.byte();
    }
    return value;
}

}  // namespace

// Plays a run of operations. Each takes an operation byte, a value byte and a text with its length
// in front, and some cases then read further bytes. The device, the stage, the bank and the shared
// store and logic live on between inputs, so their state can carry over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Held by pointer and never deleted, like the stage and the bank, so no destructors run for
    // them in an uncertain order when the process exits. The device is made first and is there
    // while the stage is built.
    static TestDevice* const device = new TestDevice;
    // The lambda builds the screen once, on the first input. The templates are written before
    // buildScreen, and the widgets carry the keys that the code under test is expected to look up.
    static BusStage* const stage = [] {
        auto* const made = new BusStage;
        made->defineFrames("Frames", 10, 10);
        std::string widgets;
        for (const char* key : {"KW_STORE_PANEL", "KW_QUICK_STORE_PANEL"}) {
            widgets += std::string(R"(<GUI Type="Panel" Key=")") + key + R"(" Size="400,100"/>)";
        }
        for (const char* key : {"KW_TEXT_STORE_HINT", "KW_WALLET_NUM", "KW_BANK_NUM", "KW_RECHARGE_NAME",
                                "KW_TEXT_CYC_HINT", "KW_EDIT_PHONENUM", "KW_EDIT_CODENUM"}) {
            widgets += std::string(R"(<GUI Type="TextCtrl" Key=")") + key + R"(" Size="80,20"/>)";
        }
        for (const char* key : {"KW_GUI_STORE_HINT_BACK", "KW_GUI_QUICK_RECHARGE_BACK", "KW_GUI_QUICK_RECHARGE_II_BACK",
                                "KW_RECHARGE_PIC", "KW_RECHARGE_BTN_ANI", "KW_GUI_DUANXIN_BACK", "KW_BANK_BACK",
                                "KW_GUI_SET_WALLET", "KW_CROP_SET_WALLET"}) {
            widgets += std::string(R"(<GUI Type="Gui" Key=")") + key + R"(" Res="Test.Frames" Size="80,20"/>)";
        }
        widgets += R"(<GUI Type="ScrollBar" Key="KW_SCROLLBAR_WALLET" Size="200,20"/>)";
        widgets += R"(<GUI Type="EditCtrl" Key="KW_EDIT_WALLET_NUM" Size="200,20"/>)";
        made->writeTemplates(
            items("DProduct", R"(<GUI Type="TextCtrl" Key="KW_PRODUCT_PRICE" Size="80,20"/>)") +
            items("DQuickProduct", R"(<GUI Type="TextCtrl" Key="KW_QUICK_PRODUCT_NAME" Size="80,20"/>)"));
        made->buildScreen(widgets);
        return made;
    }();
    // Comes after the stage, whose shell and view it is given.
    static CBank* const bank = [] {
        auto* const made = new CBank;
        made->SetShellView(&stage->shell(), &stage->view());
        return made;
    }();
    // The device keeps every call for a test to look at; a long run must not.
    device->forgetCalls();
    setLogSink({});
    CStore& store = *CStore::ShareStore();
    store.SetShellView(&stage->shell(), &stage->view());
    CRechargeLogic& logic = *CRechargeLogic::ShareRechargeLogic();

    FuzzInput input(data, size);
    // Each turn asks for at least three bytes, so the loop ends with the input. The last operation
    // may run short in the middle, which relies on FuzzInput still answering when it is empty.
    while (!input.empty()) {
        const uint8_t operation = input.byte();
        const uint8_t value = input.byte();
        const std::string text(input.bytes(input.byte()));
        switch (operation % 8) {
            // One byte makes three choices. 0x82 is 130, whose remainder by 7 is 4, so the kind is
            // EREQ_CHANNEL_CONFIG; bit 0x40 is clear, so the reply belongs to a request with the
            // current order id; bit 0x80 is set, so it is reported as failed.
            case 0: {
                // As the manager hands it out: the answer to a request for the current order, or to none.
                const HTTPREQTYPES kind = kKinds[value % std::size(kKinds)];
                HttpManager::AnsweredRequest request;
                if ((value & 0x40) == 0) {
                    request = {kind, {{"orderid", logic.GetOrderID()}}};
                }
                // Must be a named object: it lives until the end of the block and so covers the
                // call below, while a temporary would be gone before it.
                const HttpManager::Answering answering(*HttpManager::sharedHttpManager(), request);
                store.OnRespHttpResult(kind, value & 0x80 ? kHttpFailed : kHttpSucceeded, text.c_str());
                break;
            }
            case 1:
                // The text serves both as the message and as the product id, and the result code
                // stays within 0 to 4.
                store.onPayResult(value % 5, text.c_str(), {{"productId", text}});
                break;
            case 2:
                // The lowest bit and the remaining bits are separate arguments: 5 gives 1 and 2.
                store.OnRespTempSession(value & 1, value >> 1, text);
                break;
            case 3:
                bank->OnRespSR(value, wide(input), wide(input), 0);
                break;
            case 4:
                bank->OnRespHZ(value, wide(input), wide(input));
                break;
            case 5: {
                // There are 16 keys, so the low four bits choose the key and bit 0x80
                // independently chooses the command: 0x8D scrolls KW_SCROLLBAR_WALLET.
                const char* key = kKeys[value % std::size(kKeys)];
                const UINT command = value & 0x80 ? Command::kHorizontalScroll : Command::kButtonClick;
                // Set before the commands, so that a handler which reads the amount field finds
                // this operation's text.
                stage->bus.SetText("KW_EDIT_WALLET_NUM", text);
                // The store and the bank both get the command, whichever of them the key belongs
                // to, and each draws its own parameter byte.
                store.OnUICommand(key, command, input.byte(), 0);
                bank->OnUICommand(key, command, input.byte(), 0);
                break;
            }
            case 6:
                // Runs from -10 to 245, so positions before the first product and far past the
                // last are tried.
                store.OnBtnPurchase(static_cast<int>(value) - 10);
                // Gives scenes from -1 to 2.
                store.ReqQuickRechargePanel(static_cast<QuickRechargeScene>(value % 4 - 1));
                break;
            default:
                // The ids are stored before InitSDKData is called, so that it can start from the
                // new ones.
                CGameData::shareGameData()->SetSdkAndroidIDs(kSdkIds[value % std::size(kSdkIds)]);
                CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
                // Case 0 asks the same logic for its order id, so an id set here can turn up in
                // the request of a later reply.
                logic.SetOrderID(text);
                break;
        }
    }
    // One frame and one update follow the whole run rather than each operation, so the operations
    // pile up on the screen before it is stepped.
    stage->step();
    store.OnUpdate(0);
    return 0;
}
