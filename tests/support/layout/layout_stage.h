// A running scene with a game view on its root widget and a shell that records what the view reports.
//
//     LayoutStage stage;
//     stage.buildScreen(R"(<GUI Type="Gui" Key="KW_OK" Offset="10,10" Size="80,40"/>)");
//     stage.tapWidget("KW_OK");
//     EXPECT_EQ(stage.shell().takeCommands(), "KW_OK:128/1 KW_OK:33 ...");
//
// Widget types other than "Gui", and a container class, are registered before the stage is made.
#pragma once

#include "gui/config/client/client_interface.h"
#include "gui/config/client/events.h"
#include "gui/config/container/cfg_ui.h"
#include "support/gui/gui_stage.h"

class RecordingShell : public IGameShell {
public:
    using Event = ClientInterface::EVENT::BASIC::EventChildCmd;

    int QueryInterface(void** out) override;
    int Release() override { return 1; }
    int AddRef() override { return 1; }
    int Invoke(IClientUnknown* sender, UINT id, const char* data, UINT length) override;

    // The commands since the last call, in the form of describeCommands, with keys in place of captions.
    std::string takeCommands();

    std::vector<SentCommand> commands;
    // Runs after each command has been recorded, with the view's own record.
    std::function<void(const Event& event)> onCommand;
};

class LayoutStage : public GuiStage {
public:
    static constexpr char kFile[] = "Layout.xml";
    static constexpr char kScreen[] = "KW_SCREEN";
    static constexpr char kDisplay[] = "960-640";

    explicit LayoutStage(int width = 960, int height = 640);
    // Also empties the layout caches and leaves TV mode.
    ~LayoutStage();

    // Building. Each gives the view's answer.

    // Writes kFile with one screen, kScreen, that holds these "GUI" elements, and opens it.
    int buildScreen(const std::string& widgets, bool tvMode = false);
    // The create event and then the update event.
    int openScreen(const std::string& file = kFile, const std::string& key = kScreen, const std::string& id = kDisplay);
    int updateScreen(const std::string& file, const std::string& key, const std::string& id);
    // Writes "DUI.xml" with these "DUI" elements.
    void writeTemplates(const std::string& templates) const;

    template <typename Event>
    int send(Event&& event) {
        return view_->Invoke(&shell_, event.kId, reinterpret_cast<const char*>(&event), sizeof event);
    }

    // The widget of a key as the logic gets it, built on demand. Null when there is none or it is of another class.
    template <typename Widget = GUI>
    Widget* widget(const std::string& key) {
        return dynamic_cast<Widget*>(askForWidget(key));
    }
    // At its centre, as drawn.
    void tapWidget(const std::string& key);

    RecordingShell& shell() { return shell_; }
    IGameView& view() const { return *view_; }
    // These two need a screen.
    CBinder& screen() const;
    CCfgUI& container() const { return *screen().GetCfgUI(); }
    // What a shell does before it goes.
    void releaseView();

private:
    GUI* askForWidget(const std::string& key);

    RecordingShell shell_;
    IGameView* view_ = nullptr;
};
