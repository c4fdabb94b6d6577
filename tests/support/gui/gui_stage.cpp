/*
 * Runs widgets inside an engine scene and turns the commands they send into text. The scene layer
 * makes a recording root, and each widget placed by the stage names that root as its owner, so the
 * commands gather in one list whatever the parent is. Pictures and files go into the temporary
 * folder and must be written before something loads them.
 */
#include "support/gui/gui_stage.h"

#include <utility>

#include "base/format.h"
#include "engine/files/file_system.h"
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_atr.h"
#include "support/gui/fresh_start.h"

namespace {

// The first of the engine's search paths, below the writable folder.
constexpr char kResources[] = "Resources/";

class RecordingScene : public CBaseScene {
public:
    GUI* CreateRootGui() override { return new RecordingGui(); }
};

bool hasNumberAsWparam(UINT cmd) {
    return cmd == Command::kMouseLButton || cmd == Command::kFocus || cmd == Command::kVisible ||
           (cmd >= Command::kMoveFinish && cmd <= Command::kBlinkFinish);
}

}  // namespace

LONG RecordingGui::OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) {
    // The caption is copied into the record, which can therefore outlive the child. The callback
    // gets this local copy, so it may empty the list or cause further commands without disturbing
    // its argument.
    const SentCommand command{child->GetCaption(), cmd, wparam, lparam};
    commands.push_back(command);
    if (onCommand) {
        onCommand(child, command);
    }
    return 0;
}

std::string describeCommands(const std::vector<SentCommand>& commands) {
    std::string text;
    for (const SentCommand& command : commands) {
        text += (text.empty() ? "" : " ") + command.caption + ":" + std::to_string(command.cmd);
        if (hasNumberAsWparam(command.cmd)) {
            text += "/" + std::to_string(command.wparam);
        }
    }
    return text;
}

std::string RecordingGui::takeCommands() {
    return describeCommands(std::exchange(commands, {}));
}

GuiStage::GuiStage(int width, int height) : Stage(width, height) {
    // Old state goes before the first widget exists, and the folders are set before the layer is
    // initialised.
    forgetWidgetLibraryState();
    engine::files::setFolders(assetsFolder(), folder_.path());
    layer_ = engine::makeInitialised<RecordingScene>([](RecordingScene& layer) { return layer.init(); });
    layer_->setTouchEnabled(true);
    layer_->setKeypadEnabled(true);
    show(layer_);
}

// The widgets go while the folder and the engine are still there.
GuiStage::~GuiStage() {
    // An empty node takes the layer's place on stage first; only then are the removed widgets
    // released.
    show(engine::Node::create());
    CGAtr::releaseRemovedWidgets();
}

RecordingGui& GuiStage::root() const {
    // The cast holds because RecordingScene makes its root as a RecordingGui.
    return *static_cast<RecordingGui*>(layer_->GetRootGui());
}

void GuiStage::place(GUI& widget, LPCSTR caption, const Rect& box, HGUI parent) const {
    widget.Create(caption, wholePixels(box.width()), wholePixels(box.height()), &root(), nullptr);
    (parent ? parent : &root())->AppendChild(&widget, box.left, box.top);
}

void GuiStage::writeFile(const std::string& name, std::string_view content) const {
    folder_.write(kResources + name, content);
}

void GuiStage::writePicture(const std::string& name, int width, int height, engine::Color4 color) const {
    writePng(folder_.path() + kResources + name, width, height, color);
}

void GuiStage::definePicture(const std::string& group, const std::string& name, int width, int height,
                             engine::Color4 color) const {
    const std::string fullName = group + "." + name;
    writePicture(name + ".png", width, height, color);
    // With group UI, name Dot and size 8 by 6 this writes UI.Dot.xml, whose single frame covers
    // 0,0,8,6 of Dot.png. Both files must exist before LoadRes is called.
    writeFile(fullName + ".xml", formatText(R"(<group name="%1$s">
                                <texture resname="%2$s" filename="%2$s.png"/>
                                <animate resname="%2$s" filename=""/>
                            </group>
                            <animate name="%1$s.%2$s">
                                <frame texresname="%1$s.%2$s" texrange="0,0,%3$d,%4$d" alpha="255"/>
                            </animate>)",
                                            group.c_str(), name.c_str(), width, height));
    CBaseScene::LoadRes((fullName + ".xml").c_str());
}
