/*
 * Builds two message boxes from a table, keeps weak links to them by type, and reports which
 * button was pressed. InitMsgBoxMap must run with a root before GetMsgBox can find anything; users
 * then set a callback and show the box. A press on either button comes in as a child command,
 * which hides the box and hands the answer to the callback. The boxes are shared, so a callback
 * stays set until another replaces it.
 */
#include "gui/editor/animation/ui_msg_box.h"

#include <algorithm>
#include <map>

#include "gui/config/controls/ui_bm_text.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/kit/editor_commands.h"
#include "gui/editor/kit/kit_drawing.h"
#include "gui/editor/kit/ui_node.h"

DEFINE_RUNTIME_CLASS(uiMsgBox, uiDrawCtrl);

namespace {

constexpr DWORD kBackground = 0x88181818;
constexpr LONG kButtonW = 64;
constexpr LONG kButtonH = 32;
constexpr LONG kTextSize = 32;
constexpr BorderStyle kOutline = 1;

struct BoxRow {
    int type;
    LONG w;
    LONG h;
    const char* text;
    LONG textSize;
    bool buttons;
    const char* outAnimation;  // null for none
};

// The notice has no buttons to dismiss it, so it is the row with an animation to leave by.
constexpr BoxRow kBoxes[] = {
    {uiMsgBox::kAskNewAnimation, 400, 200, "是否创建新的动画ID？", kTextSize, true, nullptr},
    {uiMsgBox::kChooseAWidgetFirst, 400, 100, "同学，先随便点个GUI，才能编辑动画啊！", 20, false,
     "GA1_W255Tm0_W255Tm140_W0Tm150_S100Tm0_S100Tm140_S30Tm150"},
};

uiNode* makeButton(uiMsgBox& box, LPCSTR name, float x, float y, LPCSTR text) {
    auto* button = new uiNode();
    if (!button->Create(name, kButtonW, kButtonH, nullptr, nullptr)) {
        button->RemoveSelf(TRUE);
        return nullptr;
    }
    box.AppendChild(button, x, y);
    button->DisableCheck();
    if (uiBMText* label = button->GetLPText()) {
        label->SetHorzLayout(TextLayout::kCenter);
    }
    button->SetText(text);
    return button;
}

}  // namespace

void uiMsgBox::InitMsgBoxMap(HGUI root) {
    // The test for an empty map is needed because all_of is true for an empty range. One dead link
    // is enough to have the whole set built again.
    const bool standing = !ms_mapMsgBox.empty() && std::all_of(ms_mapMsgBox.begin(), ms_mapMsgBox.end(),
                                                               [](const auto& entry) { return bool(entry.second); });
    if (!root || standing) {
        return;
    }
    ms_mapMsgBox.clear();
    for (const BoxRow& row : kBoxes) {
        auto* box = new uiMsgBox();
        if (!box->Create("uiMsgBox", row.w, row.h, root, nullptr)) {
            box->RemoveSelf(TRUE);
            // Building ends at the first failure; boxes made before it stay in the map and can be
            // fetched.
            return;
        }
        root->AppendChild(box, 0, 0);
        if (!row.buttons) {
            // Buttons and text can be used without a test here, because Create succeeds only when
            // all three exist.
            box->ok_->SetVisible(FALSE);
            box->cancel_->SetVisible(FALSE);
        }
        // Replaces the size that Create gave the text, so the notice gets 20 instead of 32.
        box->text_->SetFontSize(row.textSize);
        box->text_->SetText(row.text);
        box->SetReference(root, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 0));
        if (row.outAnimation) {
            box->SetOutAnimation(GUIAnimation::GetAnimationByKey(row.outAnimation));
        }
        box->SetVisible(FALSE);
        ms_mapMsgBox[row.type] = GuiLink(box);
    }
}

uiMsgBox* uiMsgBox::GetMsgBox(int type) {
    // A find, unlike operator[], leaves no empty entry behind for an unknown type. Such an entry
    // would make InitMsgBoxMap take the set for broken and rebuild it.
    const auto found = ms_mapMsgBox.find(type);
    return found == ms_mapMsgBox.end() ? nullptr : static_cast<uiMsgBox*>(found->second.get());
}

void uiMsgBox::ClearMsgBoxMap() {
    ms_mapMsgBox.clear();
}

BOOL uiMsgBox::Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) {
    const BOOL created = uiDrawCtrl::Create(caption, w, h, owner, param);
    if (!created) {
        return FALSE;
    }
    // The buttons stand 20 pixels apart around the middle and 10 above the bottom. In a box of 400
    // by 200, OK covers x 126 to 190 and Cancel 210 to 274, both from y 158 to 190.
    const float half = static_cast<float>(w / 2);
    if (!ok_ && !(ok_ = makeButton(*this, "BtnOK", half - 74, static_cast<float>(h - 42), "是"))) {
        return FALSE;
    }
    if (!cancel_ && !(cancel_ = makeButton(*this, "BtnCancel", half + 10, static_cast<float>(h - 42), "否"))) {
        return FALSE;
    }
    if (!text_) {
        auto* text = new uiBMText();
        if (!text->Create("OneBMText", w, 0, nullptr, nullptr)) {
            text->RemoveSelf(TRUE);
            return FALSE;
        }
        AppendChild(text, 0, 0);
        text->SetCapture(FALSE);
        text->SetFontSize(kTextSize);
        text->SetEndEllipsis(TRUE);
        text->SetTextColor(EditorLook::kLightText);
        text->SetBorderStyle(kOutline);
        text->SetBorderColor(EditorLook::kBorder);
        text->SetHorzLayout(TextLayout::kCenter);
        text->SetReference(this, HOR_ALIGN::kCenterCenter, VER_ALIGN::kCenterCenter, Point(0, 10));
        // Stored only once fully set up, so a failed attempt leaves the member null and a repeated
        // Create can try again.
        text_ = text;
    }
    Refresh();
    return created;
}

void uiMsgBox::Refresh() {
    Clear();
    fillControl(*this, kBackground, EditorLook::kBorder);
}

LONG uiMsgBox::OnChildCommand(HGUI child, UINT cmd, CommandParam /*wparam*/, CommandParam /*lparam*/) {
    // Only clicks from the two buttons count; the null test keeps a missing child from matching a
    // button not yet made.
    if (cmd != Command::kEditorClick || !child || (child != ok_ && child != cancel_)) {
        return 0;
    }
    const signed char answer = child == ok_ ? 1 : 0;
    // The box is sent away before the callback runs, so a callback that shows it again has the
    // last word.
    SetRender(FALSE);
    // The callback is a bare pointer that this class never deletes, so whoever set it must replace
    // it before the object goes.
    if (callback_) {
        callback_->OnMsgBoxCallBack(this, answer);
    }
    return 0;
}
