/*
 * Runs particle systems on a test stage and checks how many particles live, where they fly and
 * which settings are refused. Settings come from a preset or from an XML file written to a
 * temporary folder, and a system made from them is put on the stage. The stage's steps move time
 * forward, so their number decides what each check sees.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"
#include "support/engine/stage.h"
#include "support/engine/text_fixtures.h"

namespace engine {
namespace {

TEST(Particles, EveryPresetEmitsAndDiesOutWhenStopped) {
    Stage stage;
    for (int style = 0; style <= static_cast<int>(ParticlePreset::kRain); ++style) {
        SCOPED_TRACE(style);
        auto* system = make<ParticleSystem>(ParticleSettings::preset(static_cast<ParticlePreset>(style)).value());
        stage.show(system);
        stage.step(30);
        EXPECT_GT(system->particleCount(), 0);
        system->stop();
        stage.stepSeconds(15);
        EXPECT_EQ(system->particleCount(), 0);
        system->reset();
        stage.step(30);
        EXPECT_GT(system->particleCount(), 0);
    }
}

TEST(Particles, ABurstFromAFileFillsUpFliesAndEnds) {
    const TempFolder folder;
    Stage stage(200, 200);
    const auto settings = ParticleSettings::load(folder.write("sparks.xml", R"(
        <Particles total="5" burst="0.01" life="2" angle="0" speed="100" size="10"
                   startColor="1,0,0,1" endColor="1, 0, 0, 1"/>)"));
    auto* system = stage.add(make<ParticleSystem>(settings.value()));
    system->setTexture(Texture::fromImage(Image(2, 2, {255, 255, 255, 255})));
    system->setPosition({20, 100});

    // The square's centre is at 115 + 5 = 120, which is 100 from the emitter at 20: one second of
    // flight at speed 100, half of the life of 2.
    stage.step(61);
    EXPECT_TRUE(system->isFull());
    EXPECT_EQ(areaOfColor(stage.screenshot(), {255, 0, 0}), (Rect{115, 95, 10, 10}));
    stage.step(70);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(Particles, DamagedFilesAreRefusedByName) {
    const TempFolder folder;
    for (const char* text : {"<Particles", "<Other total='5'/>", "<Particles/>", "<Particles total='5' life='0'/>",
                             "<Particles total='5' speed='nan'/>", "<Particles total='5' size='1,2,3'/>"}) {
        // Each text has a capture of its own, so a message about an earlier one cannot satisfy the
        // check.
        const LogCapture log;
        EXPECT_FALSE(ParticleSettings::load(folder.write("bad.xml", text))) << text;
        EXPECT_TRUE(log.contains("bad.xml")) << text;
    }
}

}  // namespace
}  // namespace engine
