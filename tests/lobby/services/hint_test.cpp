#include "lobby/services/hint.h"

#include "gui/bindings/widgets/widget_tools.h"
#include "lobby/services/module_factory.h"
#include "module_test.h"

namespace {

class Hints : public ModuleTest<CHint> {
protected:
    Hints() {
        open(labels("KW_TEXT_DIALOG_HINT KW_TIP_INFO") + panels("KW_TIPS_BACK") +
             R"(<GUI Type="Gui" Key="KW_GUI_DIALOG_HINT" Offset="0,10" Size="300,60"/>
                <GUI Type="Number" Key="GAIN" Res="Test.Frames" Size="0,0"/>)");
    }

    FLOAT dialogTop() {
        tagPoint place;
        bus.GetStartPos(HintKey::kDialog, place);
        return place.y;
    }
};

TEST_F(Hints, BoxesOpenOneAtATimeAndRepeatsAreDropped) {
    module->ShowMessageBox("", "first", TRUE, 1);
    module->ShowMessageBox("", "first", FALSE, 1);
    module->ShowMessageBox("", "second", TRUE, 2);
    EXPECT_FALSE(shown(HintKey::kMessageBox));
    EXPECT_EQ(box(), "first");
    module->ShowMessageBox("", "first", TRUE, 1);
    module->ShowMessageBox("", "first", TRUE, 3);
    module->OnUICommand("ANOTHER_BOX", Command::kBoxOk, 1, 0);
    EXPECT_EQ(box(), "first");

    for (const char* next : {"second", "first", ""}) {
        answerBox(0, Command::kBoxCancel);
        EXPECT_EQ(box(), next);
    }
}

TEST_F(Hints, ABoxWithoutATitleShowsNoHeading) {
    module->ShowMessageBox("", "确定退出游戏?", FALSE, 2);
    EXPECT_EQ(box(), "确定退出游戏?");
    EXPECT_FALSE(shown("KW_TITLE_HINT"));
    answerBox(2);
    module->ShowMessageBox("提示", "text", TRUE, 3);
    EXPECT_EQ(box(), "text");
    EXPECT_TRUE(shown("KW_TITLE_HINT"));
    EXPECT_EQ(text("KW_TITLE_HINT"), "提示");
}

TEST_F(Hints, AFailedEntryShowsThePanelAndNoBox) {
    bus.SetRender("LOADING", TRUE);
    module->ShowMessageBox("进入房间失败", "why", TRUE);
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(shown("KW_MSG"));
    EXPECT_FALSE(shown("LOADING"));
}

TEST_F(Hints, LoadingsKeepTheirDeadlineAndTimeOutInOneBox) {
    module->ShowLoading(TRUE, 10, "wait");
    module->ShowLoading(TRUE, 0, nullptr);
    module->ShowSmallLoading(TRUE, 10);
    runAfter(9);
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_LOADING_TIP"), "wait");
    runAfter(1);
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(box(), "操作超时啦, 客官请稍等再试~");
    answerBox();
    EXPECT_EQ(box(), "");
}

TEST_F(Hints, DialogHintsSlideInOneAfterAnother) {
    EXPECT_EQ(dialogTop(), -50);
    EXPECT_FALSE(module->ShowDialogHint(""));
    for (const char* hint : {"a", "b", "c"}) {
        module->ShowDialogHint(hint);
    }
    for (const char* hint : {"a", "b", "c"}) {
        run(100);
        EXPECT_EQ(text(HintKey::kDialogText), hint);
        EXPECT_NEAR(dialogTop(), 10, 0.1);
        run(255);
    }
    EXPECT_NEAR(dialogTop(), -50, 0.1);
}

TEST_F(Hints, ADialogHintOfAnotherLayerWaitsForTheSlideAndThenShows) {
    std::unique_ptr<CHint> other(CHint::CreateHint());
    other->SetShellView(&stage.shell(), &stage.view());
    stage.shell().onCommand = [&](const RecordingShell::Event& event) {
        for (CHint* layer : {module.get(), other.get()}) {
            layer->OnUICommand(event.key, event.command, event.wparam, event.lparam);
        }
    };
    module->ShowDialogHint("a");
    run(10);
    other->ShowDialogHint("b");
    run(90);
    EXPECT_EQ(text(HintKey::kDialogText), "a");
    for (int frame = 0; frame < 400 && text(HintKey::kDialogText) != "b"; ++frame) {
        run();
        other->OnUpdate(Stage::kFrameSeconds);
    }
    EXPECT_EQ(text(HintKey::kDialogText), "b");
    run(100);
    EXPECT_NEAR(dialogTop(), 10, 0.1);
}

TEST_F(Hints, ATipWaitsForTheFadeOfTheOneBefore) {
    module->ShowTipInfo("a");
    module->ShowTipInfo("b");
    run(210);
    EXPECT_EQ(text("KW_TIP_INFO"), "a");
    run(20);
    EXPECT_EQ(text("KW_TIP_INFO"), "b");
    EXPECT_TRUE(shown("KW_TIPS_BACK") && shown("KW_TIP_INFO"));
    EXPECT_EQ(bus.GetAlpha("KW_TIP_INFO"), 255);
    run(230);
    EXPECT_FALSE(shown("KW_TIPS_BACK"));
}

TEST_F(Hints, TheNewestWaitingNumberPlaysFirst) {
    for (const int number : {1, 2, 3}) {
        module->ReStartAniByID("GAIN", number, 0);
    }
    for (const int expected : {1, 3, 2, 2}) {
        const GUI* afterTheSign = childrenOf(*stage.widget("GAIN"))[1];
        EXPECT_EQ(afterTheSign->GetAniFrameFocus(), expected);
        module->OnUICommand("GAIN", Command::kAniPlayFinish, 0, 0);
    }
}

TEST(ModuleFactories, MakeTheVariantThatTheGameNames) {
    struct Variant : CHint {};
    ModuleFactory<CHint>::use<Variant>();
    EXPECT_TRUE(dynamic_cast<Variant*>(std::unique_ptr<CHint>(CHint::CreateHint()).get()));
    ModuleFactory<CHint>::use<CHint>();
    EXPECT_FALSE(dynamic_cast<Variant*>(std::unique_ptr<CHint>(CHint::CreateHint()).get()));
}

}  // namespace
