// The fixture of the account modules: one module on a small screen, as in the lobby's module tests, with the web
// replies passed to it as the screen's root passes them.
#pragma once

#include "../services/module_test.h"
#include "platform/http/http_manager.h"
#include "support/link/server_wire.h"
#include "support/web/scripted_web.h"

template <typename Module>
class AccountModuleTest : public ModuleTest<Module>, public ISceneListener {
protected:
    AccountModuleTest() { HttpManager::sharedHttpManager()->SetListener(this); }
    ~AccountModuleTest() override { HttpManager::sharedHttpManager()->SetListener(nullptr); }

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        replies.push_back(kind);
        if (this->module) {
            answers.push_back(this->module->OnRespHttpResult(kind, status, text));
        }
    }
    // Until the module has heard that many replies.
    bool awaitReplies(size_t count) {
        return this->runUntil([&] { return replies.size() >= count; });
    }

    ScriptedWeb web;
    std::vector<HTTPREQTYPES> replies;
    std::vector<int> answers;
};
