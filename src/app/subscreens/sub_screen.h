// What the lobby's full-screen sub-screens share. Each is entered from another scene and leads back to it, by its
// back button and by the Back key. Its root hosts one lobby module, made for the screen or shared by the process:
// it binds the module to the screen and opens it, and hands it every command and, where the screen says so, the
// frames.
//
// A screen is described by a row of its own:
//
//     struct BankScreen : SubScreenRow {
//         static constexpr int32_t kId = SceneId::kBank;
//         using Module = CBank;
//         static CBank* make() { return CBank::CreateBank(); }
//         static constexpr BackPress kBack = {Command::kButtonClick, {SharedKey::kBack}};
//     };
//     class uiBank : public uiSubScreen<BankScreen> { ... };
//     class SceneBank : public SubScene<SceneBank, uiBank> {};
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/flow/c_scene_flow.h"
#include "app/root/scene_common.h"
#include "app/root/ui_root.h"
#include "bridge/web_invoke.h"
#include "gui/config/binder/commands.h"
#include "lobby/services/scene_flow.h"
#include "lobby/services/shared_keys.h"

// The press of the screen's back button: one command on one of the keys, with one parameter or any.
struct BackPress {
    static constexpr int64_t kAnyParameter = -1;

    UINT command;
    std::array<const char*, 2> keys;
    int64_t wparam = kAnyParameter;

    bool matches(std::string_view key, UINT pressed, CommandParam parameter) const {
        if (pressed != command || (wparam != kAnyParameter && static_cast<int64_t>(parameter) != wparam)) {
            return false;
        }
        for (const char* each : keys) {
            if (each && key == each) {
                return true;
            }
        }
        return false;
    }
};

// What a screen's row leaves as it is.
struct SubScreenRow {
    // The process's module, which the screen neither makes nor frees.
    static constexpr bool kShared = false;
    // The module has frames of its own to run.
    static constexpr bool kRunsModuleFrames = true;
    // The screen shows a web page, which the Back key and leaving the screen close.
    static constexpr bool kShowsWebPage = false;
    static constexpr BackPress kBack = {Command::kButtonClick, {SharedKey::kBack}};
};

template <typename Row>
class uiSubScreen : public uiRoot {
public:
    using Module = typename Row::Module;
    static constexpr int32_t kScene = Row::kId;
    static constexpr bool kShowsWebPage = Row::kShowsWebPage;

    // Where the screen leads back to: written on each switch into it, -1 before the first.
    static inline int32_t ms_nFromScene = -1;
    static void goBack() { ISceneFlow::goScene(kScene, ms_nFromScene, 0); }

    bool getSceneNode(std::string& file, std::string& node, std::string& folder) override {
        return ISceneFlow::getSceneNode(kScene, file, node, folder);
    }

    BOOL OnUpdate(FLOAT dt) override {
        if constexpr (Row::kRunsModuleFrames) {
            if (module_) {
                module_->OnUpdate(dt);
            }
        }
        updateOthers(dt);
        return uiRoot::OnUpdate(dt);
    }

    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override {
        const auto event = readEvent<ChildCommand>(record, length);
        if (!event || !isBuilt()) {
            return ClientResult::kFailed;
        }
        if (Row::kBack.matches(event->key, event->command, event->wparam)) {
            onBackButton();
        }
        onCommand(*event);
        module_->OnUICommand(event->key, event->command, event->wparam, event->lparam);
        offerToOthers(*event);
        return uiRoot::OnEventChildCommand(sender, record, length);
    }

    Module& module() const { return *module_; }

protected:
    // Nothing of the screen's own when the root's creation fails.
    bool buildScreen() override {
        if (!uiRoot::buildScreen()) {
            return false;
        }
        Module* made = Row::make();
        if constexpr (!Row::kShared) {
            owned_.reset(made);
        }
        module_ = made;
        module_->SetShellView(GetGameShell(), GetGameView());
        open();
        return true;
    }

    // What the screen shows of its module once it is bound.
    virtual void open() = 0;
    // Before the way back.
    virtual void onBackButton() { goBack(); }
    // The screen's own commands, after the back button and before the module.
    virtual void onCommand(const ChildCommand& /*event*/) {}
    // The screen's other modules, after the hosted one.
    virtual void offerToOthers(const ChildCommand& /*event*/) {}
    virtual void updateOthers(FLOAT /*dt*/) {}

private:
    std::unique_ptr<Module> owned_;
    Module* module_ = nullptr;
};

// The sub-screen's layer: its root, its id, and the Back key, which leads back as the back button does.
// (The layer's own class is not called Layer: that name is the engine's base, which would hide it.)
template <typename Screen, typename Root>
class SubScene : public SceneCommon {
public:
    // The release pool holds the result. Null when the screen cannot be built.
    static engine::Scene* scene() { return sceneHolding(createLayer<Screen>()); }
    // The scene flow notes where each switch into the screen came from.
    static void setFromScene(int32_t scene) { Root::ms_nFromScene = scene; }

    GUI* CreateRootGui() override { return new Root(); }
    int32_t GetSceneID() const override { return Root::kScene; }

    void onBackKey() override {
        if constexpr (Root::kShowsWebPage) {
            WebInvoke::cancelWebPage();
        }
        Root::goBack();
    }

    void onExit() override {
        if constexpr (Root::kShowsWebPage) {
            WebInvoke::cancelWebPage();
        }
        SceneCommon::onExit();
    }
};
