/*
 * Runs a layout container through building widgets on demand, appending template instances and
 * releasing both. The fixture writes the templates, each test builds a screen from XML, and keys
 * then lead to bindings, widgets and layout records. These three trees have to agree after every
 * change, so the tests compare keys, order and record counts. Time passes only through steps of
 * the stage, which fades and delayed removals need. Commands sent to the shell show what a build
 * or tap reported.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/files/file_system.h"
#include "gui/config/load/layout_xml.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_link.h"
#include "support/common/log_capture.h"
#include "support/layout/layout_stage.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

class Container : public testing::Test {
protected:
    Container() {
        GUIAnimation::InitAnimationMap("GUIAnimation.xml");
        // Besides the usable Item there are two templates that fail in different ways: one has a
        // child without a Type, the other names a picture that is not defined.
        stage.writeTemplates(R"(
            <DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,30">
                <GUI Type="Gui" Key="KW_NAME" Size="50,30"/>
                <GUI Type="Gui" Key="KW_TIP" AutoRelease="1"/>
            </GUI></DUI>
            <DUI Type="Unreadable"><GUI Type="Gui"><GUI Type="Gui"/><GUI/></GUI></DUI>
            <DUI Type="Unbuildable"><GUI Type="Gui" Res="No.Picture"/></DUI>)");
    }

    void buildDialogScreen() {
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_DIALOG" AutoRelease="1" OutAnimationID="2" Size="300,200">
                                 <GUI Type="Gui" Key="KW_LIST"/>
                             </GUI>)");
    }

    // Looks a key up without building anything, whereas stage.widget() creates a widget marked
    // AutoRelease when it is missing. Tests use this one to see whether something exists.
    CBinder* binding(const std::string& key) { return stage.container().FindBinder(key); }
    CBinder* appendItem(const std::string& key, const std::string& parent, CBinder* after = nullptr) {
        return stage.container().AppendDUI("Item", key, binding(parent), after);
    }
    // Counts direct children in the layout record, including those whose widgets are not built
    // yet. The key must exist, because the found record is used unchecked.
    size_t childRecords(const std::string& key) { return stage.screen().GetCfg()->FindCfg(key)->GetChildren().size(); }

    // The keys below the screen's root, which must stand in one order among the widgets and among the bindings.
    std::string order() {
        std::string keys;
        GUI* widget = nullptr;
        for (CBinder* child : stage.screen().GetChildren()) {
            // Starting from null yields the first child, and each later call continues from the
            // widget before it, so both lists advance in step.
            widget = stage.screen().GetGui()->GetNextChild(widget);
            EXPECT_EQ(child->GetGui(), widget);
            keys += child->GetCfg()->GetKey();
        }
        return keys;
    }

    LogCapture log;
    LayoutStage stage;
};

TEST_F(Container, ADialogIsBuiltOnDemandAndReleasedOnceItHasFadedOut) {
    buildDialogScreen();
    EXPECT_FALSE(binding("KW_DIALOG"));
    // The link turns false once the widget is gone, so it can be tested after the release, where a
    // plain pointer could not.
    const GuiLink dialog = stage.widget("KW_DIALOG");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(stage.widget("KW_DIALOG"), dialog.get());
    // A key that is already built is refused, and the two requests above lead to a single command.
    EXPECT_FALSE(stage.container().AutoCreateSelf("KW_DIALOG"));
    EXPECT_EQ(stage.shell().takeCommands(), "KW_DIALOG:144/1");

    dialog->SetRender(FALSE);
    // The fade is still running after 8 steps and over after 11. Only then do the bindings of the
    // dialog and its child go.
    stage.step(8);
    EXPECT_TRUE(binding("KW_DIALOG"));
    stage.step(3);
    EXPECT_FALSE(binding("KW_DIALOG"));
    EXPECT_FALSE(binding("KW_LIST"));
    EXPECT_EQ(stage.shell().takeCommands(), "");
    // The widget is checked one step later than its binding.
    stage.step();
    EXPECT_FALSE(dialog);

    // Asking again after the release builds a new dialog, whose child must react to taps like the
    // first one's.
    ASSERT_TRUE(stage.widget("KW_DIALOG"));
    stage.shell().takeCommands();
    stage.tapWidget("KW_LIST");
    EXPECT_TRUE(stage.shell().takeCommands().ends_with("KW_LIST:36/2"));
}

TEST_F(Container, NestedTemplatesGoWithTheirDialogRoundAfterRound) {
    buildDialogScreen();
    // The rounds take turns: round 0 leaves everything to the dialog's release, round 1 releases
    // all instances first, and round 2 releases only the outermost, M. In each case A, Z and the
    // tip built on demand inside Z must go too.
    for (int round = 0; round < 100; ++round) {
        GUI* dialog = stage.widget("KW_DIALOG");
        ASSERT_TRUE(appendItem("M", "KW_LIST"));
        ASSERT_TRUE(appendItem("A", "M/KW_NAME"));
        ASSERT_TRUE(appendItem("Z", "A"));
        ASSERT_TRUE(stage.widget("Z/KW_TIP"));
        if (round % 3 == 1) {
            EXPECT_TRUE(stage.container().ReleaseAllDUI());
        } else if (round % 3 == 2) {
            EXPECT_TRUE(stage.container().ReleaseDUI("M"));
        }
        dialog->SetRender(FALSE);
        // One step more than the 11 after which the dialog was gone in the test above.
        stage.step(12);
        // The layout's records outlive the dialog, so an instance record left behind would show up
        // here and pile up over the rounds.
        ASSERT_EQ(childRecords("KW_LIST"), 0U);
        ASSERT_FALSE(stage.widget("Z/KW_TIP"));
        ASSERT_FALSE(stage.container().ReleaseDUI("A"));
    }
}

// The templates are parsed once while their file stays the same, and again once it is rewritten.
TEST_F(Container, TemplatesAreParsedOnceUntilTheirFileChanges) {
    buildDialogScreen();
    ASSERT_TRUE(stage.widget("KW_DIALOG"));
    const size_t parsesBefore = templateDocumentParses();
    for (const char* key : {"A", "B", "C"}) {
        ASSERT_TRUE(appendItem(key, "KW_LIST"));
    }
    // An upper bound, since the templates may or may not have been parsed before the count was
    // taken.
    EXPECT_LE(templateDocumentParses() - parsesBefore, 1u);
    EXPECT_TRUE(binding("C/KW_NAME"));

    stage.writeTemplates(
        R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM"><GUI Type="Gui" Key="KW_LABEL"/></GUI></DUI>)");
    // Counted after the rewrite, so that D accounts for the one new parse and E for none.
    const size_t parsesAfterWriting = templateDocumentParses();
    ASSERT_TRUE(appendItem("D", "KW_LIST"));
    ASSERT_TRUE(appendItem("E", "KW_LIST"));
    EXPECT_EQ(templateDocumentParses(), parsesAfterWriting + 1);
    EXPECT_TRUE(binding("E/KW_LABEL"));
    EXPECT_FALSE(binding("E/KW_NAME"));
    // An instance keeps the children it was built with; new templates do not alter it.
    EXPECT_TRUE(binding("C/KW_NAME"));
}

// One build goes on with the templates it started with, and the next one reads the file as it is then.
TEST_F(Container, ABuildKeepsTheTemplatesThatItStartedWith) {
    buildDialogScreen();
    ASSERT_TRUE(stage.widget("KW_DIALOG"));
    // The child name in the templates that the next build starts with. It is KW_NAME from the
    // fixture in the first turn and KW_LABEL in the second.
    std::string kept = "KW_NAME";
    for (const std::string written : {"KW_LABEL", "KW_TITLE"}) {
        {
            // Marks one build until the end of the block. A is appended before the rewrite so that
            // the old templates are already in use, B after it must still match them, and C beyond
            // the block sees the new text.
            const engine::files::SameAnswers oneBuild;
            ASSERT_TRUE(appendItem("A" + written, "KW_LIST"));
            stage.writeTemplates(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM"><GUI Type="Gui" Key=")" + written +
                                 R"("/></GUI></DUI>)");
            ASSERT_TRUE(appendItem("B" + written, "KW_LIST"));
            EXPECT_TRUE(binding("B" + written + "/" + kept));
        }
        ASSERT_TRUE(appendItem("C" + written, "KW_LIST"));
        EXPECT_TRUE(binding("C" + written + "/" + written));
        EXPECT_FALSE(binding("C" + written + "/" + kept));
        kept = written;
    }
}

// A rewrite in place with as many bytes changes nothing but the text and the file's times, at once or after the file
// has settled, when its stamp stands for its text.
TEST_F(Container, TemplatesRewrittenInPlaceWithAsManyBytesAreReadAgain) {
    buildDialogScreen();
    ASSERT_TRUE(stage.widget("KW_DIALOG"));
    // KW_ONE and KW_TWO are equally long, so the file's size cannot give the change away.
    const auto templates = [](const char* key) {
        return std::string(R"(<DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM"><GUI Type="Gui" Key=")") + key +
               R"("/></GUI></DUI>)";
    };
    int instance = 0;
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "just written");
        stage.writeTemplates(templates("KW_ONE"));
        if (settled) {
            // Waits a little over two seconds, so that the second turn rewrites a file whose times
            // are no longer recent.
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        }
        // Reads twice, so that the text has been both parsed and reused before it is replaced.
        for (int reading = 0; reading < 2; ++reading) {
            const std::string key = "I" + std::to_string(instance++);
            ASSERT_TRUE(appendItem(key, "KW_LIST"));
            EXPECT_TRUE(binding(key + "/KW_ONE"));
        }
        stage.writeTemplates(templates("KW_TWO"));
        // The counter never repeats a key: the first turn uses I0 to I2 and the second I3 to I5,
        // so no lookup can find an earlier instance.
        const std::string key = "I" + std::to_string(instance++);
        ASSERT_TRUE(appendItem(key, "KW_LIST"));
        EXPECT_TRUE(binding(key + "/KW_TWO"));
        EXPECT_FALSE(binding(key + "/KW_ONE"));
    }
}

TEST_F(Container, AnInstanceIsFoundByItsKeysUntilItIsReleased) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_LIST"><GUI Type="Gui" Key="KW_LATER" AutoRelease="1"/></GUI>)");
    CBinder* item = appendItem("ITEM_1", "KW_LIST");
    ASSERT_TRUE(item);
    EXPECT_EQ(binding("ITEM_1"), item);
    // The template's root answers both to the instance key alone and to the instance key followed
    // by its own key.
    EXPECT_EQ(binding("ITEM_1/KW_ITEM"), item);
    // KW_LATER counts as well, because its record exists before its widget does. That leaves one
    // record after the release below.
    EXPECT_EQ(childRecords("KW_LIST"), 2U);
    NameSet instances;
    stage.screen().GetCfg()->FindDuiCfg(instances);
    EXPECT_EQ(instances, NameSet{"ITEM_1"});

    // The shell releases the item in the middle of a tap on it.
    stage.shell().onCommand = [&](const EventChildCmd&) { stage.container().ReleaseDUI("ITEM_1"); };
    stage.tapWidget("ITEM_1/KW_NAME");
    EXPECT_TRUE(stage.shell().takeCommands().starts_with("ITEM_1/KW_NAME:128/1"));
    EXPECT_EQ(stage.send(EventGetCfgGui{.key = "ITEM_1/KW_NAME"}), ClientResult::kFailed);
    EXPECT_FALSE(binding("ITEM_1"));
    EXPECT_EQ(childRecords("KW_LIST"), 1U);
}

TEST_F(Container, AFailedInstanceLeavesNoRecord) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_LIST"/>)");
    // No template, a template with an incomplete child, and one whose picture is missing. Each has
    // to take back whatever record it had added.
    for (const char* type : {"Absent", "Unreadable", "Unbuildable"}) {
        EXPECT_FALSE(stage.container().AppendDUI(type, "X", binding("KW_LIST"), nullptr)) << type;
        EXPECT_EQ(childRecords("KW_LIST"), 0U) << type;
    }
}

TEST_F(Container, InstancesLeaveTheCacheWhicheverOfViewAndWidgetsGoesFirst) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_LIST"/>)");
    // The record belongs to the cached layout, which a second view of the same screen shares. It
    // is read below even after the first view has been released.
    const CCfg* list = binding("KW_LIST")->GetCfg();
    const auto fill = [&] {
        appendItem("OUTER", "KW_LIST");
        // A repeated key adds a second record instead of replacing the first, hence the count of 2
        // below. INNER lies under OUTER and is not counted.
        appendItem("OUTER", "KW_LIST");
        appendItem("INNER", "OUTER");
    };
    fill();
    {
        CCfgUI twin;
        ASSERT_TRUE(twin.CreateCfgUI(LayoutStage::kFile, LayoutStage::kScreen, &stage.root(), LayoutStage::kDisplay));
        // Sharing the layout must not make one view show the instances of another.
        EXPECT_FALSE(twin.FindGui("OUTER/KW_NAME"));
        // Here the widgets go before the view, and an instance is appended to what is left. It
        // must disappear along with the twin and leave the first view's two records alone.
        twin.GetBinder()->GetGui()->RemoveSelf(TRUE);
        twin.AppendDUI("Item", "TWIN", twin.FindBinder("KW_LIST"), nullptr);
        stage.step();
        EXPECT_FALSE(twin.GetCfgGui("TWIN"));
    }
    EXPECT_EQ(list->GetChildren().size(), 2U);
    // The opposite order: the view goes first, and the tap below then reaches the stage without
    // it.
    stage.releaseView();
    EXPECT_TRUE(list->GetChildren().empty());
    stage.tap(5, 5);
}

TEST_F(Container, WidgetsBuiltOnDemandTakeTheirPlaceInTheLayout) {
    // The lower-case keys are built with the screen, the upper-case ones only when asked for.
    stage.buildScreen(R"(<GUI Type="Gui" Key="a"/><GUI Type="Gui" Key="b"/>
        <GUI Type="Gui" Key="C" AutoRelease="1"/><GUI Type="Gui" Key="D" AutoRelease="1"/>
        <GUI Type="Gui" Key="E" AutoRelease="1"/><GUI Type="Gui" Key="f"/>)");
    stage.widget("C");
    stage.widget("E");
    EXPECT_EQ(order(), "abCEf");
    stage.widget("C")->SetVisible(FALSE);
    EXPECT_TRUE(stage.container().Release("b"));
    stage.step();
    // D is asked for before C, so the expected order can come only from the layout and not from
    // the order of the requests.
    stage.widget("D");
    stage.widget("C");
    EXPECT_EQ(order(), "aCDEf");
}

TEST_F(Container, TheShellMayAskForAWidgetThatIsBeingBuilt) {
    buildDialogScreen();
    // The command arrives while the dialog is under construction. The nested request gets null
    // instead of starting a second build, and the order below shows a single dialog.
    stage.shell().onCommand = [&](const EventChildCmd&) { EXPECT_FALSE(stage.widget("KW_DIALOG")); };
    EXPECT_TRUE(stage.widget("KW_DIALOG"));
    EXPECT_EQ(order(), "KW_DIALOG");
}

TEST_F(Container, ReleasingABindingKeepsTheEntryOfAnotherWithItsKey) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_CLOSE"/><GUI Type="Gui" Caption="unkeyed"/>
        <GUI Type="Gui" Key="KW_DIALOG" AutoRelease="1"><GUI Type="Gui" Key="KW_CLOSE"/></GUI>)");
    const GUI* close = stage.widget("KW_CLOSE");
    // The dialog brings its own KW_CLOSE. Neither building nor hiding it may take the key away
    // from the one at the top.
    stage.widget("KW_DIALOG")->SetRender(FALSE);
    EXPECT_EQ(stage.widget("KW_CLOSE"), close);
    // A record without a Key can be addressed by its caption.
    EXPECT_TRUE(stage.container().Release("unkeyed"));
    EXPECT_FALSE(stage.widget("unkeyed"));
}

TEST_F(Container, AKeyTakenOutAndGivenToAnotherBindingStaysWithIt) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="a"/><GUI Type="Gui" Key="b"/>)");
    CBinder* first = binding("a");
    CBinder* second = binding("b");
    stage.container().RemoveBinderMap("a");
    EXPECT_FALSE(binding("a"));
    stage.container().InsertBinderMap("a", second);
    // The first binding's own key is "a", which by now leads to the second. Releasing it must not
    // erase that entry.
    EXPECT_TRUE(stage.container().Release(first));
    EXPECT_EQ(binding("a"), second);
    // The second binding is entered under both "a" and "b", and both entries go with it.
    EXPECT_TRUE(stage.container().Release(second));
    EXPECT_FALSE(binding("a") || binding("b"));
}

TEST_F(Container, AppendedRecordsCanBeMoved) {
    stage.buildScreen(R"(<GUI Type="Gui" Key="X" AutoRelease="1"/><GUI Type="Gui" Key="a"/>
                         <GUI Type="Gui" Key="b"><GUI Type="Gui" Key="c"/></GUI>)");
    CBinder* added = stage.container().Append("Gui", "n", &stage.screen(), nullptr);
    ASSERT_TRUE(added);
    // TRUE places a binding after the other one and FALSE before it. From "abn" this gives "anb",
    // and then c leaves its parent b to stand first: "canb".
    EXPECT_TRUE(added->BringToBinder(binding("a"), true));
    EXPECT_TRUE(binding("c")->BringToBinder(binding("a"), false));
    EXPECT_FALSE(added->BringToBinder(added, true));
    EXPECT_EQ(order(), "canb");

    std::string records;
    for (const CCfg* record : stage.screen().GetCfg()->GetChildren()) {
        records += record->GetKey();
    }
    // X has a record but no widget, so it appears here and not in order().
    EXPECT_EQ(records, "Xcanb");
    EXPECT_TRUE(stage.container().Release("c"));
    EXPECT_EQ(order(), "anb");
}

}  // namespace
