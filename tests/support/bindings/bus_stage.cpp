/*
 * Makes picture resources from files written on the spot, and turns what the widgets sent into
 * text that a test can compare. Resources are loaded before the layouts that name them.
 */
#include "support/bindings/bus_stage.h"

#include <utility>

#include "base/format.h"
#include "gui/bindings/registry/registry.h"
#include "gui/bindings/widgets/commands.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/scene/base_scene.h"

// The comma operator registers the widgets while the base's arguments are evaluated, hence before
// the layout stage is built.
BusStage::BusStage(int width, int height) : LayoutStage((registerGenericWidgets(), width), height) {
    bus.SetShellView(&shell(), &view());
}

void BusStage::defineFrames(const std::string& name, int width, int height, int frames, engine::Color4 color) const {
    writePicture(name + ".png", width, height, color);
    // The last animate element stays open until its frames have been added.
    std::string list = formatText(R"(<group name="Test">
                                       <texture resname="%1$s" filename="%1$s.png"/><animate resname="%1$s" filename=""/>
                                     </group>
                                     <animate name="Test.%1$s">)",
                                  name.c_str());
    for (int frame = 0; frame < frames; ++frame) {
        list += formatText(R"(<frame texresname="Test.%s" texrange="0,0,%d,%d" alpha="255"/>)", name.c_str(), width,
                           height);
    }
    writeFile(name + ".xml", list + "</animate>");
    // The list refers to the picture by file name, so both files are written before the load.
    CBaseScene::LoadRes((name + ".xml").c_str());
}

void BusStage::loadGameAssets() {
    CBaseScene::LoadRes("Pictures.xml");
    CBaseScene::LoadRes("Sounds.xml");
    GUIAnimation::InitAnimationMap("GUIAnimation.xml");
}

std::string BusStage::takeReports() {
    std::string text;
    // The exchange leaves the shell's list empty, so the next call reports only newer commands.
    for (const SentCommand& command : std::exchange(shell().commands, {})) {
        if (command.cmd >= Command::kButtonClick && !command.caption.empty()) {
            // A wparam of 1 is printed as /1; one above 1048575 is taken for a pointer, whose
            // value varies between runs, and is left out.
            const bool isPointer = command.wparam > 0xFFFFF;
            text += formatText("%s%s:%u", text.empty() ? "" : " ", command.caption.c_str(), command.cmd);
            text += isPointer ? "" : "/" + std::to_string(command.wparam);
        }
    }
    return text;
}
