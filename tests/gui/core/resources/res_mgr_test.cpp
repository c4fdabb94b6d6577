/*
 * Loads small XML lists into a resource manager and checks what it stores, what it skips and what
 * it logs. The fixture points the file system at a temporary folder; load writes a list there and
 * parses it, into the fixture's own manager or a given one. Tests then look resources up by
 * "group.name". The last test uses the shared manager, because the view functions take no manager
 * and look there.
 */
#include "gui/core/resources/res_mgr.h"

#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "gui/core/resources/ani_view.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace {

class ResourceLists : public testing::Test {
protected:
    // Both folders are the temporary one, so the files named inside a list are found beside it.
    ResourceLists() { engine::files::setFolders(folder_.path(), folder_.path()); }

    // Writes to the same list.xml each time, so a second load replaces the file but adds to what
    // the manager already holds.
    bool load(std::string_view xml, CResMgr& manager) const { return manager.parseXML(folder_.write("list.xml", xml)); }
    bool load(std::string_view xml) { return load(xml, manager_); }

    TempFolder folder_;
    CResMgr manager_;
};

TEST_F(ResourceLists, FramesTakeTheirAttributesAndDefaults) {
    ASSERT_TRUE(load(R"(
        <group name="G"><texture resname="Sheet" filename="sheet.png"/><animate resname="A" filename="a.xml"/></group>
        <animate name="G.A" size="0, 40" shift="5, 6">
            <frame texresname="G.Sheet" texrange="10, 20, 32,48" waittime="0" scaley="3" scale="2"/>
            <frame texrange="5, 6" alpha="200" offset="1,-1" waittime="7 ticks" effect="G.Tick"/>
        </animate>)"));
    // A width of 0 is filled in from the first frame, which is 32 wide; the given height of 40
    // stays.
    EXPECT_EQ(manager_.getAnimate("G.A")->size, tagSize(32, 40));
    EXPECT_STREQ(manager_.getAniFrameTexPath("G.A", 0), "sheet.png");
    EXPECT_EQ(manager_.getAniFrameTexPath("G.A", 1), nullptr);
    EXPECT_EQ(manager_.getAniFrame("G.A", 2), nullptr);

    const AniFrame& first = *manager_.getAniFrame("G.A", 0);
    // texrange holds x, y, width and height, while the rect holds edges: 10 + 32 = 42 and 20 + 48
    // = 68. Without an offset of its own the frame gets the shift alone. A missing alpha is 0, a
    // wait of 0 becomes 1, and scaley overrides scale although it is written before it.
    EXPECT_EQ(first.rect, tagRect(10, 20, 42, 68));
    EXPECT_EQ(first.offset, tagPoint(5, 6));
    EXPECT_EQ(std::tie(first.alpha, first.delay, first.scaleX, first.scaleY), std::make_tuple(0, 1, 2.f, 3.f));

    const AniFrame& second = *manager_.getAniFrame("G.A", 1);
    // Missing width and height count as 0, so the edges coincide. The offset (1,-1) is added to
    // the shift (5,6), "7 ticks" is read as 7, and the scale of the first frame does not carry
    // over.
    EXPECT_EQ(second.rect, tagRect(5, 6, 5, 6));
    EXPECT_EQ(second.offset, tagPoint(6, 5));
    EXPECT_EQ(std::tie(second.alpha, second.delay, second.scaleX, second.scaleY), std::make_tuple(200, 7, 1.f, 1.f));
    EXPECT_EQ(second.effectName, "G.Tick");
}

TEST_F(ResourceLists, TheFirstDefinitionWinsAndAnInlineOneMustFollowItsEntry) {
    folder_.write("early.xml", "<animate><frame/><frame/></animate>");
    // The inline G.Early comes before its entry and is ignored, so the two frames are those of
    // early.xml. Entries without a group name or a filename, and elements of an unknown kind, are
    // skipped while the list still loads.
    ASSERT_TRUE(load(R"(
        <animate name="G.Early"><frame/></animate>
        <group><texture resname="Nameless" filename="x.png"/></group>
        <group name="G">
            <animate resname="Early" filename="early.xml"/>
            <effect resname="Tick" filename="first.ogg"/><effect resname="Tick" filename="second.ogg"/>
            <texture resname="NoFile"/><font resname="Other" filename="other.fnt"/>
        </group>)"));
    const Animate* early = manager_.getAnimate("G.Early");
    ASSERT_TRUE(load(R"(
        <group name="G"><effect resname="Tick" filename="third.ogg"/><animate resname="Early" filename="b.xml"/></group>
        <animate name="G.Early"><frame/></animate>)"));

    // The same pointer after the second load shows that the animation was neither replaced nor
    // built anew.
    EXPECT_EQ(manager_.getAnimate("G.Early"), early);
    EXPECT_EQ(early->frames.size(), 2u);
    EXPECT_STREQ(manager_.getAniPath("G.Early"), "early.xml");
    EXPECT_STREQ(manager_.getSndPath("G.Tick"), "first.ogg");
    // G.Tick is a sound, so looking it up as a texture finds nothing: a name counts only within
    // its kind.
    for (const char* skipped : {".Nameless", "G.NoFile", "G.Other", "G.Tick"}) {
        EXPECT_EQ(manager_.getTexPath(skipped), nullptr) << skipped;
    }
}

TEST_F(ResourceLists, ABadFileFailsOnlyItsOwnLoadAndIsLogged) {
    const LogCapture log;
    EXPECT_FALSE(manager_.parseXML("absent.xml"));
    // The text breaks off in the second group, and the complete first group is dropped with it.
    EXPECT_FALSE(load(R"(<group name="G"><texture resname="T" filename="t.png"/></group><group name="H"><text)"));
    EXPECT_EQ(manager_.getTexPath("G.T"), nullptr);

    folder_.write("crossed.xml", "<animate><frame></animate>");
    folder_.write("sound.xml", "<animate><frame/></animate>");
    // Broken or absent animation files do not fail the list that names them. Their animations are
    // missing from getAllAnimate, yet the path of G.Lost can still be asked for.
    EXPECT_TRUE(load(R"(<group name="G">
        <animate resname="Crossed" filename="crossed.xml"/>
        <animate resname="Lost" filename="lost.xml"/>
        <animate resname="Sound" filename="sound.xml"/></group>)"));
    CResMgr::AnimateMap animations;
    manager_.getAllAnimate(animations);
    EXPECT_EQ(animations, (CResMgr::AnimateMap{{"G.Sound", manager_.getAnimate("G.Sound")}}));
    EXPECT_STREQ(manager_.getAniPath("G.Lost"), "lost.xml");
    for (const char* file : {"absent.xml", "list.xml", "crossed.xml", "lost.xml"}) {
        EXPECT_TRUE(log.contains(file)) << file;
    }
}

TEST_F(ResourceLists, ViewsMeasureAndChangeTheManagersFrames) {
    ASSERT_TRUE(load(R"(
        <group name="View"><animate resname="A" filename=""/></group>
        <animate name="View.A"><frame texrange="1,2,30.9,40" alpha="300" offset="-2.5,0" waittime="4"/></animate>)",
                     *CResMgr::instance()));
    EXPECT_EQ(AnimateByResname("View.Unknown"), nullptr);
    const ResAniInfo* view = AnimateByResname("View.A");
    EXPECT_EQ(view->QueryAniSafeW(99), 30);
    EXPECT_EQ(view->GetCountFrames(), 1u);
    EXPECT_EQ(view->AniUnitByIndex(1), nullptr);

    AniUnit* unit = view->AniUnitByIndex(0);
    // The setters return the old value, which shows how the text was read: alpha keeps the low
    // byte, 300 - 256 = 44, and -2.5 is cut towards zero to -2.
    EXPECT_EQ(unit->SetAlpha(9), 300 % 256);
    EXPECT_EQ(unit->SetOffsetX(7), -2);
    EXPECT_EQ(unit->SetDelayTime(8), 4);
    EXPECT_TRUE(unit->SetSurface(10, 20, 3, 4));
    EXPECT_EQ(unit->GetSurfaceH(), 4);
    // The unit writes through to the manager's frame, where x 10 with width 3 becomes the right
    // edge 13.
    EXPECT_EQ(CResMgr::instance()->getAniFrame("View.A", 0)->rect, tagRect(10, 20, 13, 24));
    // A unit made without a frame is opaque, unlike a loaded frame without an alpha attribute,
    // which gets 0.
    EXPECT_EQ(ResAniUnit().GetAlpha(), 255);
}

}  // namespace
