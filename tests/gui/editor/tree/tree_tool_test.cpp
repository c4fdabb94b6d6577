#include "gui/editor/tree/ui_tree_tool.h"

#include <gtest/gtest.h>

#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/editor/kit/ui_node.h"
#include "support/bindings/bindings_test.h"

namespace {

struct Pressed : TreeToolCallBack {
    void OnTreeToolCallBack(TreeToolBtn button, LPCSTR text) override {
        heard += std::to_string(button) + (text ? text : "") + " ";
    }
    std::string heard;
};

class TreeTool : public BindingsTest {
protected:
    TreeTool() {
        stage.buildScreen(R"(<GUI Type="Gui" Key="KW_TITLE" Size="10,10"/>)");
        editor = stage.addWidget("editor", {0, 0, 960, 640});
        uiTreeTool::InitTreeTool(editor);
        tool = uiTreeTool::GetTreeTool();
    }

    // Shows the folded bubble at (100, 100).
    void showBubble() {
        tool->SetStartPos(100, 100);
        tool->SetVisible(TRUE);
        stage.step();
    }

    void tapElement(LPCSTR name) {
        const Point at = tool->GetElement(name)->GetWorldPos();
        stage.tap(at.x + 16, at.y + 16);
        stage.step();
    }

    GUI* editor = nullptr;
    uiTreeTool* tool = nullptr;
};

TEST_F(TreeTool, ADraggedBubbleStaysFoldedAndATappedOneOpens) {
    ASSERT_NE(tool, nullptr);
    uiTreeTool::InitTreeTool(editor);
    EXPECT_EQ(uiTreeTool::GetTreeTool(), tool);
    EXPECT_FALSE(tool->IsRender());
    showBubble();
    EXPECT_TRUE(tool->IsFold());

    stage.drag({116, 116}, {121, 116});
    stage.step();
    EXPECT_TRUE(tool->IsFold());
    EXPECT_EQ(tool->GetStartPos(), Point(105, 100));

    stage.drag({121, 116}, {124, 116});
    stage.step();
    EXPECT_FALSE(tool->IsFold());
    EXPECT_EQ(tool->GetSize(), Size(212, 140));
    stage.step(16);
    EXPECT_EQ(tool->GetElement("BtnUp")->GetStartPos(), Point(176, 4));
    EXPECT_EQ(tool->GetElement("BtnText")->GetStartPos(), Point(62, 104));
    EXPECT_TRUE(tool->GetElement("BtnText")->IsRender());

    tapElement("BtnFold");
    EXPECT_TRUE(tool->IsFold());
    EXPECT_EQ(tool->GetSize(), Size(32, 32));
    EXPECT_FALSE(tool->GetElement("BtnText")->IsRender());
}

TEST_F(TreeTool, AMarkShowsTheCaptionAndSwapsMarkForMoveHere) {
    CBinder& screen = stage.screen();
    screen.GetCfg()->SetCaption("大厅");
    tool->Reset();
    EXPECT_FALSE(tool->GetElement("BtnLeft")->IsRender());
    EXPECT_TRUE(tool->GetElement("BtnRight")->IsRender());

    tool->SetCacheBinder(&screen);
    EXPECT_EQ(tool->GetCacheBinder(), &screen);
    EXPECT_TRUE(tool->GetElement("BtnLeft")->IsRender());
    EXPECT_FALSE(tool->GetElement("BtnRight")->IsRender());
    auto* text = static_cast<uiNode*>(tool->GetElement("BtnText"));
    EXPECT_STREQ(text->GetText(), "大厅");
    EXPECT_EQ(tool->GetElement("BtnLeft")->GetStartPos(), tool->GetElement("BtnRight")->GetStartPos());

    tool->Reset();
    EXPECT_EQ(tool->GetCacheBinder(), nullptr);
    EXPECT_STREQ(text->GetText(), "");
}

TEST_F(TreeTool, ButtonsReportTheirValueAndCloseHides) {
    Pressed pressed;
    tool->SetCallBack(&pressed);
    showBubble();
    tool->SetFold(false);
    stage.step(16);
    for (LPCSTR name : {"BtnAdd", "BtnDel", "BtnUp", "BtnDown", "BtnRight", "BtnCopy"}) {
        tapElement(name);
    }
    EXPECT_EQ(pressed.heard, "1 2 3 4 6 7 ");
    tapElement("BtnClose");
    EXPECT_FALSE(tool->IsRender());
}

}  // namespace
