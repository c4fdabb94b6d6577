/*
 * Feeds hand-made SDL events to an InputRouter and reads from one string which of them reached the
 * game. The three tests differ in who holds the input: the game itself, a queue of message boxes,
 * or an edit box that is being typed into. Positions arrive in window pixels and are heard in the
 * stage's 1280 by 720 units.
 */
#include "desktop/window/input_router.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/text.h"
#include "bridge/msg_box_invoke.h"
#include "desktop/window/message_box_view.h"
#include "engine/app/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/text/edit_box.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/engine/stage.h"

namespace desktop {
namespace {

using namespace engine;

// Taps, keys and box answers share one string, so the tests check their order as well as their
// content. The destructor releases the listener because the boxes are attached to this object by
// pointer.
struct Game : Layer, MsgBoxListern {
    Game() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    ~Game() override { MsgBoxInvoke::ReleaseListener(this); }

    void TouchesEnded(const Touches& touches) override {
        heard += formatText("tap %g %g;", touches[0].locationInView.x, touches[0].locationInView.y);
    }
    void onKeyDown(int key, int /*argument*/) override { heard += formatText("key %d;", key); }
    void OnMessageBoxNotify(int id, int button) override { heard += formatText("box %d %d;", id, button); }

    std::string heard;
};

class InputRouterTest : public testing::Test {
protected:
    void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            router.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }
    void key(SDL_Keycode code, bool repeat = false) {
        router.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void enter(Uint32 type, std::string_view text) {
        // SDL keeps typed and composed text in separate arrays of the event union, so the type
        // decides which one is filled.
        SDL_Event event{.text = {.type = type}};
        copyToField(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text);
        router.handle(event);
    }
    // Half the size, with 140 pixels of black above and below.
    static void makeWindowSquare() { Application::instance().surfaceResized(640, 640); }

    LogCapture log;
    Stage stage{1280, 720};
    TestDevice device;
    Game* game = stage.add(make<Game>());
    MessageBoxView boxes;
    int editorKeys = 0;
    // Declared last because it uses the boxes and a callback that counts in editorKeys; both must
    // exist before it and outlive it.
    InputRouter router{boxes, [this] { ++editorKeys; }};
};

TEST_F(InputRouterTest, TheMouseIsTheFingerAndTheKeysAreTheRemote) {
    makeWindowSquare();
    // The scale is 640/1280 = 0.5, so x is 50/0.5 = 100 and y is (150-140)/0.5 = 20.
    click(50, 150);
    for (const SDL_Keycode code : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_ESCAPE, SDLK_a}) {
        key(code);
    }
    key(SDLK_RETURN, /*repeat=*/true);
    key(SDLK_F12);
    key(SDLK_F12, /*repeat=*/true);
    // The letter key and the repeated Return leave no entry.
    EXPECT_EQ(game->heard, "tap 100 20;key 19;key 20;key 21;key 22;key 66;key 4;");
    EXPECT_EQ(editorKeys, 1) << "the editor key is the host's alone";
}

TEST_F(InputRouterTest, BoxesTakeAllInputUntilEachIsAnswered) {
    for (const int id : {1, 2, 3}) {
        MsgBoxInvoke::AttachListener(game, id);
        boxes.show(
            {.title = "版本更新提醒", .text = "v2.0更新内容 新的牌桌", .buttons = {"更新", "取消"}, .notifyId = id});
    }
    stage.stepAndDraw();
    boxes.draw();
    const Image picture = Renderer::instance().readPixels();
    const Color4 firstButton = picture.at(430, 420);
    EXPECT_GT(firstButton.g, 2 * firstButton.r);

    makeWindowSquare();
    // This lands at 20,20 on the stage, outside the box, and is swallowed. The next click lands at
    // 760,420, on the second button, and answers box 1 with 1.
    click(10, 150);
    click(380, 350);
    // Right then left returns to the first button, so Return answers box 2 with 0; Escape gives
    // box 3 its second button.
    key(SDLK_RIGHT);
    key(SDLK_LEFT);
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    stage.step();
    // With no box left, Escape is the game's again, as key 4.
    key(SDLK_ESCAPE);
    EXPECT_EQ(game->heard, "box 1 1;box 2 0;box 3 1;key 4;");
}

TEST_F(InputRouterTest, AnEditBoxTakesChineseThroughTheInputMethod) {
    EditBox* const box = stage.add(make<EditBox>());
    ASSERT_TRUE(box->initWithSize({200, 40}, nullptr));
    box->onTouchDown();
    enter(SDL_TEXTEDITING, "majiang");
    // While text is still being composed, Return does not end the editing; the text entered next
    // still arrives.
    key(SDLK_RETURN);
    enter(SDL_TEXTINPUT, "麻将牌");
    // Removes one whole character, not one byte of its UTF-8 form.
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    EXPECT_EQ(box->text(), "麻将");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(game->heard, "");
}

}  // namespace
}  // namespace desktop
