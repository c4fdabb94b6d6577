// A layout stage with the generic widgets, and a sender that is wired to its view as a logic object is.
#pragma once

#include "gui/bindings/events/lcc_func.h"
#include "support/layout/layout_stage.h"

class BusStage : public LayoutStage {
public:
    explicit BusStage(int width = 960, int height = 640);

    // Loads the plain frame animation "Test.<name>".
    void defineFrames(const std::string& name, int width, int height, int frames = 1,
                      engine::Color4 color = {200, 200, 200, 255}) const;
    // Loads the game's own resource lists and motions.
    static void loadGameAssets();

    // As takeCommands, without the commands that every touch and every action sends: "KW_OK:544/1".
    std::string takeReports();

    LCCFunc bus;
};
