// The node of a text field. The widget layer opens it; it turns the keyboard's reports into widget commands, and
// hands the focus to the next field of a form once the text is confirmed.
#pragma once

#include <memory>
#include <string>

#include "engine/text/edit_box.h"
#include "gui/core/nodes/edit_listener.h"
#include "gui/core/nodes/widget_node.h"

class GUI;

class CEditBoxEx final : public WidgetNode<engine::EditBox>, public engine::EditBoxDelegate {
public:
    // The release pool holds the result. The font given here is not remembered by getFontName and getFontSize.
    static CEditBoxEx* create(engine::Size size, const char* placeholder, const char* fontName, int fontSize);
    ~CEditBoxEx() override;

    // Begins editing as a touch would. False for a box that is disabled or hidden.
    bool editTouchBegan();
    // The keyboard stays open until the player confirms or leaves it.
    bool editTouchEnd();

    // Reads as null once that box is destroyed.
    CEditBoxEx* getNextEdit() const;
    void setNextEdit(CEditBoxEx* next);

    // Each applies, with the other's remembered value, to the text and the placeholder.
    const char* getFontName() const { return fontName_.c_str(); }
    void setFontName(const char* name);
    int getFontSize() const { return fontSize_; }
    void setFontSize(int size);
    // The same, without remembering.
    void showFont(const char* name, int size);

    // In bytes.
    virtual int getTextLength() const { return static_cast<int>(text().size()); }

    // Fades do not reach the box.
    uint8_t getOpacity() const override { return engine::kOpaque; }
    void setOpacity(uint8_t /*opacity*/) override {}

    void onTouchDown() override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The box that last began editing.
    static inline CEditBoxEx* ms_pNowEdit = nullptr;

protected:
    void onKeyboardHidden() override;

private:
    static constexpr int kInitialFontSize = 16;

    // Null unless the report is about this box and its widget listens.
    GUI* listeningWidget(const engine::EditBox* box) const;

    const std::shared_ptr<CEditBoxEx*> self_ = std::make_shared<CEditBoxEx*>(this);
    std::weak_ptr<CEditBoxEx*> next_;
    std::string fontName_;
    int fontSize_ = kInitialFontSize;
};
