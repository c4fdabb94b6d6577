// The fixture of the web features' tests: one module on a small screen, a scripted web service on loopback for all
// of the features' settings, and a player logged in as far as the data model knows, on 7 March 2026 at noon.
#pragma once

#include <cstdlib>
#include <ctime>

#include "../module_test.h"
#include "base/format.h"
#include "base/settings.h"
#include "platform/http/http_manager.h"
#include "support/web/feature_settings.h"
#include "support/web/scripted_web.h"

constexpr int64_t kSeventhOfMarchAtNoon = 1772884800;
constexpr int64_t kDay = 24 * 60 * 60;

inline std::string itemTemplate(const std::string& type, const std::string& children) {
    return R"(<DUI Type=")" + type + R"("><GUI Type="Gui" Size="100,40">)" + children + "</GUI></DUI>";
}

template <typename Module>
class WebModuleTest : public ModuleTest<Module>, public ISceneListener {
protected:
    WebModuleTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        this->stage.clock().advanceSeconds(kSeventhOfMarchAtNoon - this->stage.clock().seconds());
        useWebSettings(web.root());
        TLOBBYPLAYERDATA& self = this->data.GetSelfData();
        self.areaid = 1;
        self.numid = 1000;
        self.plus.userName = "tester";
        self.plus.nickname = "小明";
        this->data.SetGameID(301);
        this->data.SetGameKeyword("VelmoraMahjong");
        this->data.SetDefAreaID(1);
        HttpManager::sharedHttpManager()->SetListener(this);
    }
    ~WebModuleTest() override {
        HttpManager::sharedHttpManager()->SetListener(nullptr);
        setDeploymentSettings({});
    }

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        ++replies;
        if (this->module) {
            this->module->OnRespHttpResult(kind, status, text);
        }
    }

    // Until that many more replies, or failures, have arrived.
    bool awaitReplies(int count = 1) {
        const int until = replies + count;
        return this->runUntil([&] { return replies >= until; });
    }

    void nextDay() { this->stage.clock().advanceSeconds(kDay); }

    // The one request to the path since the last call; empty when there were none or more.
    WebRequest takeRequest(const std::string& path) {
        const std::vector<WebRequest> sent = web.requestsTo(path);
        web.clearRequests();
        return sent.size() == 1 ? sent.front() : WebRequest{};
    }

    ScriptedWeb web;
    int replies = 0;
};

// The digits that a number widget shows.
inline std::string digitsOf(GUI* number) {
    std::string digits;
    for (GUI* digit = number ? number->GetNextChild(nullptr) : nullptr; digit; digit = number->GetNextChild(digit)) {
        if (digit->IsRender()) {
            digits += std::to_string(digit->GetAniFrameFocus());
        }
    }
    return digits;
}
