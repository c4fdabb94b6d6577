// A running scene for widget tests: a scene layer with input switched on, a root widget that records the commands it
// is sent, and a temporary folder that is searched before the built assets. The widget library starts as in a new
// process, without the animations and resources of the tests before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/core/widget/gui.h"
#include "support/common/paths.h"
#include "support/engine/stage.h"

class CBaseScene;

struct SentCommand {
    std::string caption;  // of the sender
    UINT cmd = 0;
    CommandParam wparam = 0;
    CommandParam lparam = 0;
};

// As "a:33 a:36/1": caption, command, and the wparam where it is a number that matters (press, focus, visibility and
// notify ids).
std::string describeCommands(const std::vector<SentCommand>& commands);

// Records the commands of the widgets it owns.
class RecordingGui : public GUI {
public:
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // The commands since the last call, described.
    std::string takeCommands();

    std::vector<SentCommand> commands;
    // Runs after each command has been recorded.
    std::function<void(HGUI child, const SentCommand& command)> onCommand;
};

class GuiStage : public Stage {
public:
    explicit GuiStage(int width = 960, int height = 640);
    ~GuiStage();

    CBaseScene& layer() const { return *layer_; }
    RecordingGui& root() const;
    std::string takeCommands() const { return root().takeCommands(); }

    // Creates a widget that the root owns, and appends it to the parent, which is the root unless given.
    template <typename Widget = GUI>
    Widget* addWidget(LPCSTR caption, const Rect& box, HGUI parent = nullptr) {
        auto* widget = new Widget();
        place(*widget, caption, box, parent);
        return widget;
    }

    // Files that the engine then finds by these names.
    void writeFile(const std::string& name, std::string_view content) const;
    void writePicture(const std::string& name, int width, int height, engine::Color4 color) const;
    // Loads a plain picture as the texture and the one-frame animation "<group>.<name>", from "<name>.png".
    void definePicture(const std::string& group, const std::string& name, int width, int height,
                       engine::Color4 color) const;
    const std::string& writableFolder() const { return folder_.path(); }

private:
    void place(GUI& widget, LPCSTR caption, const Rect& box, HGUI parent) const;

    TempFolder folder_;
    CBaseScene* layer_ = nullptr;
};
