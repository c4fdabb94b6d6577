// Plays the Java side: plug-in results with any values, a launcher's player and room, an SMS and a text entry, each
// delivered between frames as the library delivers them. The first byte chooses the callback.
#include "base/log.h"
#include "bridge/engine_services.h"
#include "bridge/partner_events.h"
#include "bridge/sms_invoke.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "engine/plugins/plugin_host.h"
#include "engine/text/edit_box.h"
#include "engine/text/keyboard.h"
#include "platform/partners/partner_bridges.h"
#include "support/bridge/test_device.h"
#include "support/common/fuzz_input.h"
#include "support/engine/stage.h"

namespace {

constexpr const char* kPayment = "PluginChannel";
constexpr const char* kPush = "PluginPush";

// Reads everything that it is told, so that a bad pointer or text is caught.
struct Listeners final : engine::PluginHost,
                         engine::PayResultListener,
                         engine::LoginResultListener,
                         engine::PushListener,
                         ITVListener,
                         CSmsListern {
    // The kind returned must fit the class that Java casts the loaded plug-in to. Other names are
    // answered as missing.
    engine::PluginKind load(const std::string& className) override {
        return className == kPayment ? engine::PluginKind::kPayment
               : className == kPush  ? engine::PluginKind::kPush
                                     : engine::PluginKind::kMissing;
    }
    void unload(const std::string&) override {}
    void call(const std::string&, std::string_view, const engine::PluginValues&) override {}

    void read(const engine::PluginValues& values) {
        for (const auto& [key, value] : values) {
            heard += key.size() + value.size();
        }
    }
    // Making a string from the C pointer walks it to its terminating zero, which is what exposes a
    // dangling or unterminated text. The other callbacks that receive plain pointers do the same.
    void onPayResult(engine::PluginResult, const char* message, engine::PluginValues info) override {
        heard += std::string(message).size();
        read(info);
    }
    void onLoginResult(engine::LoginResult, const engine::PluginValues& values) override { read(values); }
    void onBindResult(int, const engine::PluginValues& values) override { read(values); }
    void onNotificationResult(const char* title, const char* description, const char* custom) override {
        heard += std::string(title).size() + std::string(description).size() + std::string(custom).size();
    }
    void OnBundleLoginData(int, const char* userName, const char* session) override {
        heard += std::string(userName).size() + std::string(session).size();
    }
    void OnBundleRoomData(const TTVROOMDATA& room) override { heard += room.name.size() + room.roomRule.size(); }
    void OnSmsReceive(const char* number, const char* message) override {
        heard += std::string(number).size() + std::string(message).size();
    }

    // A running total that gives the reads a result. Nothing checks its value.
    size_t heard = 0;
};

// The surroundings shared by all inputs. The device, the listeners and the stage are members, so
// they exist before the constructor's body registers the listeners and adds the edit box.
struct Java {
    Java() {
        // The host has to be in place before the loads below, which depend on its answer for each
        // class name.
        engine::plugins::setHost(&listeners);
        // The casts are used without a check, so they rely on Listeners::load naming the right
        // kind for each class. A wrong kind there would end in a null pointer here.
        auto* const payment = dynamic_cast<engine::PaymentPlugin*>(engine::plugins::load(kPayment));
        payment->setResultListener(&listeners);
        payment->setLoginListener(&listeners);
        dynamic_cast<engine::PushPlugin*>(engine::plugins::load(kPush))->setPushListener(&listeners);
        ITV::attachListener(&listeners);
        CSmsInvoke::AttachListener(&listeners);
        box = stage.add(engine::make<engine::EditBox>());
        box->initWithSize({200, 40}, nullptr);
    }

    TestDevice device;
    Listeners listeners;
    Stage stage;
    // A plain pointer to the edit box that was added to the stage, usable only as long as the
    // stage keeps it.
    engine::EditBox* box = nullptr;
};

// One byte gives the length and that many bytes follow, so a text has at most 255 bytes.
std::string text(FuzzInput& input) {
    return std::string(input.bytes(input.byte()));
}

// Reads the byte as signed, which covers -128 to 127: 0xFF gives -1, so negative ids and counts
// are tried too.
int number(FuzzInput& input) {
    return static_cast<int8_t>(input.byte());
}

}  // namespace

// Each input plays one callback. Its first byte picks the case, the case cuts the remaining bytes
// into arguments, and the end of the function runs the queued work and one frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Java java;
    setLogSink({});
    FuzzInput input(data, size);
    // The remainder runs from 0 to 5, so the default case is exactly 5: byte 6 plays a pay result
    // and byte 11 a text entry.
    switch (input.byte() % 6) {
        case 0: {
            // The remainder keeps the cast within 0 to 3.
            const auto result = static_cast<engine::PluginResult>(input.byte() % 4);
            // Read into a local before the call, because the order in which a call's arguments are
            // evaluated is not fixed, and the same input must always be cut up the same way.
            // Asking for size bytes then takes whatever is left, which relies on FuzzInput
            // shortening a request that is too long.
            std::string message = text(input);
            engine::plugins::reportPayResult(kPayment, result, std::move(message),
                                             java::parsePluginValues(input.bytes(size)));
            break;
        }
        case 1:
            engine::plugins::reportLoginResult(kPayment, static_cast<engine::LoginResult>(input.byte() % 3),
                                               java::parsePluginValues(input.bytes(size)));
            engine::plugins::reportPushBinding(kPush, number(input), java::parsePluginValues(input.bytes(size)));
            break;
        case 2: {
            // Title and description get statements of their own for the same reason: as two
            // arguments they could swap their bytes.
            std::string title = text(input);
            std::string description = text(input);
            engine::plugins::reportPushNotification(kPush, std::move(title), std::move(description),
                                                    std::string(input.bytes(size)));
            break;
        }
        case 3: {
            const int areaId = number(input);
            std::string userName = text(input);
            PartnerEvents::BundleLoginData(areaId, std::move(userName), std::string(input.bytes(size)));
            TTVROOMDATA room{.name = text(input), .id = number(input), .ip = text(input), .port = number(input)};
            room.maxPlayer = number(input);
            room.tableCnt = number(input);
            room.chairCnt = number(input);
            room.roomRule = std::string(input.bytes(size));
            PartnerEvents::BundleRoomData(std::move(room));
            break;
        }
        case 4: {
            // Hides the function of the same name until the end of this block.
            std::string number = text(input);
            CSmsInvoke::onSmsReceive(std::move(number), std::string(input.bytes(size)));
            break;
        }
        default: {
            // Taken before the text, which uses up the rest of the input.
            const uint8_t ending = input.byte();
            const std::string_view entered = input.bytes(size);
            // The touch comes before the typing is queued, so the box has been tapped by the time
            // the keyboard functions run.
            java.box->onTouchDown();
            // The task keeps its own copy of the text, since the outer variable is only a view
            // into the input. An even ending confirms the entry and an odd one leaves it.
            engine::postToMainThread([entered = std::string(entered), ending] {
                engine::keyboard::replace(entered);
                ending % 2 == 0 ? engine::keyboard::confirm() : engine::keyboard::leave();
            });
        }
    }
    // Runs the posted tasks within the same call, before the frame, so that an input's events do
    // not spill into the next input.
    engine::runMainThreadTasks();
    java.stage.step();
    return 0;
}
