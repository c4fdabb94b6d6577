// A one-line text field. It takes no touches itself: its owner sends it the touch-down event, which asks the host
// for its keyboard. Anchored at its centre.
#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/draw_node.h"
#include "engine/text/keyboard.h"
#include "engine/text/system_label.h"

namespace engine {

class EditBox;

enum class InputFlag { kPassword, kPlain };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidEnd(EditBox* box) = 0;
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Node, public Colored {
public:
    Colored* asColored() override { return this; }
    enum class Ending { kConfirmed, kLeft, kCancelled };

    ~EditBox() override;
    // The background, if any, is kept at the box's size. Fails when the system font cannot be loaded.
    bool initWithSize(Size size, Node* background);
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    // The control.

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isPushed() const { return pushed_; }
    void setPushed(bool pushed) { pushed_ = pushed; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // Begins editing. A box that was being edited stops without a report: its owner knows that it has moved on.
    virtual void onTouchDown();

    // The text and its look. Every font name shows the one system face.

    const std::string& text() const { return text_; }
    // Mode and maximum length bind only the player.
    void setText(std::string text) { changeLook(text_, std::move(text)); }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { changeLook(placeholder_, std::move(text)); }
    void setFont(const std::string& name, float size) { changeLook(font_, {name, size}); }
    void setPlaceholderFont(const std::string& name, float size) { changeLook(placeholderFont_, {name, size}); }
    Color3 getFontColor() const { return fontColor_; }
    void setFontColor(Color3 color) { changeLook(fontColor_, color); }
    Color3 getPlaceholderFontColor() const { return placeholderColor_; }
    void setPlaceholderFontColor(Color3 color) { changeLook(placeholderColor_, color); }

    InputFlag getInputFlag() const { return flag_; }
    void setInputFlag(InputFlag flag) { changeLook(flag_, flag); }
    InputMode getInputMode() const { return mode_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    // In characters; 0 or less is no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

    // Editing, as driven by the reports of keyboard.h. Only the player ends it, or the box's leaving the stage.

    // Null while no box is being edited.
    static EditBox* edited();
    bool isEditing() const { return edited() == this; }
    void type(std::string_view text);
    void compose(std::string_view text) { changeLook(composition_, std::string(text)); }
    void eraseLast();
    void endEditing(Ending ending);

    void setContentSize(Size size) override;
    void onExit() override;
    void draw() override;
    // It changes from frame to frame, or by calls that do not say so.
    bool keepsItsDrawing() const override { return false; }

protected:
    // The keyboard has gone after the player confirmed the text.
    virtual void onKeyboardHidden() {}

private:
    struct Font {
        std::string name;
        float size = 0;
    };

    template <typename Value>
    void changeLook(Value& member, Value value) {
        member = std::move(value);
        lookStale_ = true;
    }

    KeyboardRequest keyboardRequest() const;
    bool accepts(std::string_view character) const;
    void stopEditing();
    std::string shownText() const;
    void updateLook();

    std::string text_;
    std::string textBeforeEditing_;
    std::string composition_;
    std::string placeholder_;
    Font font_;
    Font placeholderFont_;
    Color3 fontColor_ = kWhite;
    Color3 placeholderColor_ = kWhite;
    InputFlag flag_ = InputFlag::kPlain;
    InputMode mode_ = InputMode::kSingleLine;
    int maxLength_ = 0;

    EditBoxDelegate* delegate_ = nullptr;
    RefPtr<Node> background_;
    // These two are no children, so a fade of the subtree reaches them only through the box's own opacity.
    RefPtr<SystemLabel> label_;
    RefPtr<DrawNode> caret_;

    bool enabled_ = true;
    bool pushed_ = false;
    bool highlighted_ = false;
    bool lookStale_ = true;
};

}  // namespace engine
