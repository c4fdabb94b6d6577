/*
 * Exercises the desktop's native services through the static functions the game calls, and checks
 * what each hands back. Each test owns a TestDevice and steers it with restarts, a network switch,
 * battery values or payment answers; the services are not given that device as an argument, so the
 * two meet in shared state. LogCapture serves the tests that also check which arguments stay out
 * of the log.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "bridge/java_methods.h"
#include "bridge/sms_invoke.h"
#include "bridge/sys_func.h"
#include "bridge/web_invoke.h"
#include "engine/core/main_thread.h"
#include "engine/plugins/plugin.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"

namespace {

// Joins both identifiers so that one comparison covers them: the identity test expects 32
// characters of identifier followed by 17 of address.
std::string identity() {
    std::string id;
    std::string address;
    SysFunc::GetUniqueIdentifier(id);
    SysFunc::MacAddress(address);
    return id + address;
}

TEST(NativeServices, TheIdentityIsStableAndDiffersBetweenInstallations) {
    std::string first;
    {
        TestDevice device;
        first = identity();
        EXPECT_EQ(first.size(), 32U + 17U);
        device.restart();
        EXPECT_EQ(identity(), first);
    }
    // The first device has already been destroyed with its scope, so this one is a fresh
    // installation and not a second view of the first.
    const TestDevice other;
    EXPECT_NE(identity(), first);
}

TEST(NativeServices, ThePlayerHearsOfADamagedStore) {
    const LogCapture log;
    TestDevice device;
    EXPECT_TRUE(device.boxes().empty());
    device.dataFolder().write("preferences.store", "noise");
    device.restart();
    EXPECT_EQ(device.boxes().size(), 1U);
}

TEST(NativeServices, ReportTheDevicesState) {
    const LogCapture log;
    const ManualClock clock;
    TestDevice device(/*tv=*/true);
    EXPECT_TRUE(java::kIsTv());
    EXPECT_FALSE(SysFunc::IsIPhone());
    EXPECT_NE(java::kGetCurNet().at(0), SysFunc::kNoNetwork);
    device.setNetwork(false);
    EXPECT_EQ(java::kGetCurNet().at(0), SysFunc::kNoNetwork);
    device.setBattery({.percent = 40, .plugged = false});
    EXPECT_EQ(java::kGetCurBattery(), (java::IntArray{40, 100, 3, 0}));
    // Day, hour and minute come from the bridge's own clock, while the year and month are fixed,
    // which holds only as long as the manual clock reads January 1970.
    const CalendarTime now = currentCalendar();
    EXPECT_EQ(java::kGetCurCalendar(), (java::IntArray{1970, 1, now.day, now.hour, now.minute, 40}));
}

TEST(NativeServices, OpenOnlyWebAddresses) {
    const LogCapture log;
    const TestDevice device;
    for (const char* address :
         {"file:///etc/passwd", "--help", "javascript:x", " http://a", "http://a\nb", "", "HTTPS://a"}) {
        WebInvoke::openURL(address);
    }
    // The query reaches the browser whole but must not reach the log. The local page after it adds
    // nothing to the opened addresses.
    WebInvoke::requestWebPage("http://b/?session=secret", 1, 1, 0, 0, 0, 0);
    WebInvoke::requestLocalWebPage("http://c/page", "html", "", 1, 1, 0, 0, 0, 0, false);
    EXPECT_EQ(device.openedAddresses(), (std::vector<std::string>{"HTTPS://a", "http://b/?session=secret"}));
    EXPECT_FALSE(log.contains("secret"));
}

TEST(NativeServices, WhatADesktopLacksIsLoggedWithoutItsArguments) {
    const LogCapture log;
    const TestDevice device;
    CSmsInvoke::SendSMS("10086", "secret");
    EXPECT_TRUE(log.contains("SendSMS is not available"));
    EXPECT_FALSE(log.contains("secret"));
    EXPECT_EQ(engine::plugins::load("PushBaidu"), nullptr);
}

struct PayResults : engine::PayResultListener {
    void onPayResult(engine::PluginResult result, const char* message, engine::PluginValues info) override {
        heard.push_back(std::to_string(static_cast<int>(result)) + " " + message + " " + info["productId"]);
    }
    std::vector<std::string> heard;
};

TEST(NativeServices, PaymentPlugInsAskTheSurroundingsAndReportAFrameLater) {
    const LogCapture log;
    TestDevice device;
    // The cast yields null for a plug-in of another kind, so the assertion below must stop the
    // test before the pointer is used.
    auto* const plugin = dynamic_cast<engine::PaymentPlugin*>(engine::plugins::load("IAPHisenseTV"));
    ASSERT_NE(plugin, nullptr);
    plugin->setDeveloperInfo({{"Hisense_key", "secret"}});
    PayResults results;
    for (const char* product : {"C12", ""}) {
        plugin->pay(product[0] ? engine::PluginValues{{"productId", product}}
                               : engine::PluginValues{{"tradeNum", "R"}});
        // Setting the listener after pay works because no result is delivered inside pay. The
        // second payment has no productId, and its result carries the plug-in's name there
        // instead.
        plugin->setResultListener(&results);
    }
    ASSERT_EQ(device.payments().size(), 2U);
    EXPECT_EQ(device.payments()[0].parameters.at("productId"), "C12");
    device.answerPayment(1, "银行卡余额不足");
    device.answerPayment(0);
    // Answers only queue a result; running the main thread's tasks delivers both, in payment
    // order.
    EXPECT_TRUE(results.heard.empty());
    engine::runMainThreadTasks();
    EXPECT_EQ(results.heard, (std::vector<std::string>{"1 银行卡余额不足 C12", "0  IAPHisenseTV"}));
    EXPECT_FALSE(log.contains("secret"));
    // The plug-in was given the address of a local, so it must let go before that local ends.
    plugin->setResultListener(nullptr);
}

}  // namespace
