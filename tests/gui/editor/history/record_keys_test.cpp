// Unique keys of the records of a built screen, template instances among them.
#include <gtest/gtest.h>

#include "gui/config/binder/binder.h"
#include "gui/config/binder/editor_link.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/history/edit_history.h"
#include "gui/editor/history/ui_history.h"
#include "support/bindings/bindings_test.h"

namespace {

class RecordKeys : public BindingsTest {};

// Both templates have a top element called KW_ITEM, so the key alone cannot say which one an
// instance came from; the type kept on its record does. The same THistory is filled again and
// again, so each call must also reset the flags left by the one before.
TEST_F(RecordKeys, AnInstanceRootNamesItsTemplateAndItsChildrenFollowIt) {
    stage.writeTemplates(R"(<DUI Type="Other"><GUI Type="Gui" Key="KW_ITEM"/></DUI>
                            <DUI Type="Item"><GUI Type="Gui" Key="KW_ITEM" Size="100,100">
                              <GUI Type="Gui" Key="KW_LOGO" Size="10,10"/>
                            </GUI></DUI>)");
    stage.buildScreen(R"(<GUI Type="Gui" Key="KW_TITLE" Size="10,10"/>
                         <GUI Type="Gui" Key="WINDOW" Size="480,320"><GUI Key="P" Type="Panel"/></GUI>)");
    EXPECT_EQ(EditedLayout::ms_XMLKey, LayoutStage::kScreen);
    // Builds an instance of Item under P. Its records get the prefix "a/", which is how the logo
    // is looked up below.
    ASSERT_TRUE(stage.bus.AppendDui("P", "Item", "a", 1));
    CCfg* screen = stage.screen().GetCfg();
    ASSERT_NE(screen, nullptr);
    CCfg* title = screen->FindCfg("KW_TITLE");
    CCfg* logo = screen->FindCfg("a/KW_LOGO");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(logo, nullptr);
    // The logo's parent record is the root of the instance, the one that carries the template
    // type.
    CCfg* instance = logo->GetParentCfg();

    THistory described;
    ASSERT_TRUE(EditHistory::DescribeRecord(screen, described));
    EXPECT_EQ(described.key, LayoutStage::kScreen);
    EXPECT_TRUE(described.root);
    EXPECT_FALSE(described.dui);
    ASSERT_TRUE(EditHistory::DescribeRecord(title, described));
    EXPECT_EQ(described.key, std::string("KW_TITLE") + LayoutStage::kScreen + "0");
    // The flag was true for the screen just before, so this also shows that it is cleared.
    EXPECT_FALSE(described.root);
    ASSERT_TRUE(EditHistory::DescribeRecord(instance, described));
    EXPECT_EQ(instance->GetDuiType(), "Item");
    EXPECT_TRUE(described.root);
    EXPECT_TRUE(described.dui);
    ASSERT_TRUE(EditHistory::DescribeRecord(logo, described));
    // The prefix "a/" is dropped from the joined key, so it fits the template for an instance of
    // any name, while recordKey keeps it to name this very record.
    EXPECT_EQ(described.key, "KW_LOGOKW_ITEM0");
    EXPECT_EQ(described.templateType, "Item");
    EXPECT_EQ(described.recordKey, "a/KW_LOGO");
}

}  // namespace

namespace {

// The holder is reached through a static getter that gives null until InitHistory has run and
// again once the editor is gone, so callers should fetch it anew and not store the pointer.
TEST(HistoryHolder, OneHiddenHolderLivesWithItsEditor) {
    GuiStage stage;
    GUI* editor = stage.addWidget("editor", {0, 0, 960, 640});
    EXPECT_EQ(uiHistory::GetHistory(), nullptr);
    uiHistory::InitHistory(editor);
    uiHistory* history = uiHistory::GetHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(history->IsRender());
    EXPECT_EQ(history->GetSize(), Size(32, 32));
    EXPECT_EQ(history->GetParent(), editor);
    // A second call must keep the existing holder, since a new one would lose the entries recorded
    // so far.
    uiHistory::InitHistory(editor);
    EXPECT_EQ(uiHistory::GetHistory(), history);

    history->PushHistory(THistory{});
    std::vector<THistory> entries;
    history->GetHistory(entries);
    EXPECT_EQ(entries.size(), 1U);

    editor->RemoveSelf(TRUE);
    // The getter is checked after two steps of the stage; from here on the local history pointer
    // must not be used.
    stage.step(2);
    EXPECT_EQ(uiHistory::GetHistory(), nullptr);
}

}  // namespace
