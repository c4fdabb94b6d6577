// The fixture of the web features' tests: one module on a small screen, a scripted web service on loopback for all
// of the features' settings, and a player logged in as far as the data model knows, on 7 March 2026 at noon.
#pragma once

#include <cstdlib>
#include <ctime>

#include "../module_test.h"
#include "base/format.h"
#include "base/settings.h"
#include "platform/http/http_manager.h"
#include "support/web/scripted_web.h"

constexpr const char* kSigningKey = "a3f1c2e4b5d60718293a4b5c6d7e8f90";
// The digest of the key, "|" and 1000.
constexpr const char* kSign = "aa9d7f96c5ef2aa914412333b939a38b";
constexpr int64_t kSeventhOfMarchAtNoon = 1772884800;
constexpr int64_t kDay = 24 * 60 * 60;

inline std::string itemTemplate(const std::string& type, const std::string& children) {
    return R"(<DUI Type=")" + type + R"("><GUI Type="Gui" Size="100,40">)" + children + "</GUI></DUI>";
}

// The entries of every setting of the web features, at the service's root, but for those named.
inline std::string webSettingsEntries(const std::string& root, const std::vector<std::string>& leftOut = {}) {
    std::string json;
    const std::pair<const char*, std::string> entries[] = {
        {"web.featureUrl", root},
        {"web.featureSigningKey", kSigningKey},
        {"web.signinUrl", root},
        {"web.rankUrl", root},
        {"web.taskApiUrl", root},
        {"web.taskAppKey", "mj-test"},
        {"web.taskAppSecret", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
    };
    for (const auto& [name, value] : entries) {
        if (std::ranges::find(leftOut, name) == leftOut.end()) {
            json += formatText("%s\"%s\": \"%s\"", json.empty() ? "" : ", ", name, value.c_str());
        }
    }
    return json;
}

inline void useWebSettings(const std::string& root, const std::vector<std::string>& leftOut = {}) {
    std::string error;
    setDeploymentSettings(DeploymentSettings::parse("{" + webSettingsEntries(root, leftOut) + "}", error).value());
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
