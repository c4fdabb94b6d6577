/*
 * Checks the editor's pop-up menus: how their entries are laid out in columns, how entries are
 * inserted, and how a touch chooses one or closes the menu. The menus live in a static map that
 * the fixture fills on setup and clears on teardown, so each test starts with menus built for its
 * own stage. A choice comes back through the callback object, which collects the texts it hears.
 */
#include "gui/editor/menus/ui_menu.h"

#include <gtest/gtest.h>

#include "gui/core/animation/gui_animation.h"
#include "gui/editor/kit/ui_node.h"
#include "support/gui/gui_stage.h"

namespace {

struct Chosen : MenuCallBack {
    void OnMenuCallBack(uiMenu* /*menu*/, LPCSTR text) override { heard += std::string(text) + " "; }
    std::string heard;
};

std::vector<std::string> textsOf(const uiMenu& menu) {
    std::vector<std::string> texts;
    for (uiNode* entry : menu.entries()) {
        texts.emplace_back(entry->GetText());
    }
    return texts;
}

class EditorMenus : public testing::Test {
protected:
    EditorMenus() {
        // Inserted out of order on purpose: the menu lists them sorted as text, so "12" stands
        // before "2". They are registered before InitMenuMap, so that the animation menu can take
        // them up.
        for (const char* id : {"2", "12", "1"}) {
            GUIAnimation::InsertAnimation(id, std::make_unique<GUIAnimation>());
        }
        GUIAnimation::GetAnimationByKey("GA1_A0Tm0_A255Tm10");
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiMenu::InitMenuMap(editor);
    }
    // The map outlives a test, and InitMenuMap keeps menus that already exist. Without this the
    // next test would get widgets of a stage that is gone.
    ~EditorMenus() override { uiMenu::ClearMenuMap(); }

    GuiStage stage;
    GUI* editor = nullptr;
};

TEST_F(EditorMenus, TheTenMenusAreLaidOutInColumnsOfTenAfterAFirstOfEleven) {
    for (int type = 0; type < 10; ++type) {
        ASSERT_NE(uiMenu::GetMenu(type), nullptr) << type;
        EXPECT_FALSE(uiMenu::GetMenu(type)->IsRender());
    }
    EXPECT_EQ(uiMenu::GetMenu(10), nullptr);
    const uiMenu& types = *uiMenu::GetMenu(uiMenu::kWidgetTypes);
    // Entries are 140 x 32. The first column takes entries 0 to 10, the second 11 to 20, and the
    // third starts at 21. Three columns give a width of 420, and eleven rows a height of 352.
    EXPECT_EQ(types.GetSize(), Size(420, 352));
    EXPECT_EQ(types.entries()[10]->GetStartPos(), Point(0, 320));
    EXPECT_EQ(types.entries()[11]->GetStartPos(), Point(140, 0));
    EXPECT_EQ(types.entries()[21]->GetStartPos(), Point(280, 0));
    EXPECT_EQ(uiMenu::GetMenu(uiMenu::kTrueFalse)->GetSize(), Size(140, 64));
    // "+" leads the list, and the key looked up in the fixture is not among the entries.
    EXPECT_EQ(textsOf(*uiMenu::GetMenu(uiMenu::kAnimationIds)), (std::vector<std::string>{"+", "1", "12", "2"}));

    uiMenu* first = uiMenu::GetMenu(0);
    // A second call must leave the existing menus alone, since pointers to them may be held.
    uiMenu::InitMenuMap(editor);
    EXPECT_EQ(uiMenu::GetMenu(0), first);
}

TEST_F(EditorMenus, InsertingAddsAnEntryOnceAndStartsColumnsLikeTheBuild) {
    uiMenu& ids = *uiMenu::GetMenu(uiMenu::kAnimationIds);
    // A text that is already there returns its entry instead of adding a second one.
    EXPECT_EQ(ids.InsertMenuNode("12", TextLayout::kCenter), ids.FindMenuNode("12"));
    uiNode* added = ids.InsertMenuNode("AniFor{KW_TITLE}", TextLayout::kCenter);
    ASSERT_NE(added, nullptr);
    // Four entries come before it, so it stands at 4 * 32 = 128 and the menu grows to 160.
    EXPECT_EQ(added->GetStartPos(), Point(0, 128));
    EXPECT_EQ(ids.GetGuiH(), 160);

    auto* eleven = new uiMenu();
    // Create keeps all eleven equal texts; it does not drop duplicates as inserting does. They
    // fill the first column, so the twelfth entry opens a second one and widens the menu from 140
    // to 280 at the same height.
    ASSERT_TRUE(eleven->Create("m", 140, 32, std::vector<std::string>(11, "x"), TextLayout::kCenter, &stage.root()));
    editor->AppendChild(eleven, 0, 0);
    EXPECT_EQ(eleven->GetSize(), Size(140, 352));
    uiNode* next = eleven->InsertMenuNode("y", TextLayout::kCenter);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetStartPos(), Point(140, 0));
    EXPECT_EQ(eleven->GetSize(), Size(280, 352));
    EXPECT_FALSE(uiMenu().Create("empty", 140, 32, {}, TextLayout::kCenter, &stage.root()));
}

TEST_F(EditorMenus, AChoiceHidesTheMenuAndATouchOutsideOnlyCloses) {
    uiMenu& trueFalse = *uiMenu::GetMenu(uiMenu::kTrueFalse);
    Chosen chosen;
    trueFalse.SetMenuCallBack(&chosen);
    trueFalse.SetStartPos(100, 100);
    trueFalse.SetVisible(TRUE);
    stage.step();
    // The menu starts at y 100, so the touch is 48 pixels down, in the second entry (32 to 64),
    // which is "F".
    stage.tap(170, 148);
    stage.step();
    EXPECT_EQ(chosen.heard, "F ");
    EXPECT_FALSE(trueFalse.IsRender());
    // The check outlasts the closing of the menu, until ClearFocusState removes it.
    EXPECT_TRUE(trueFalse.FindMenuNode("F")->IsCheck());
    trueFalse.ClearFocusState();
    EXPECT_FALSE(trueFalse.FindMenuNode("F")->IsCheck());

    trueFalse.SetVisible(TRUE);
    stage.step();
    stage.tap(500, 500);
    stage.step();
    EXPECT_FALSE(trueFalse.IsRender());
    // Unchanged text means that the touch outside closed the menu without calling back.
    EXPECT_EQ(chosen.heard, "F ");
}

}  // namespace
