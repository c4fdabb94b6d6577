/*
 * Loads an animation into the board's time lines, keeps the edited widget's state from before the
 * editing, and writes the lines back. ApplyAnimationID reads the ID from the picker, so callers
 * set that text first and call SaveStartState afterwards; Reset and goFirst put the saved state
 * back on the widget. SaveAniChange copies the lines' keyframes into the animation, stores its ID
 * in the binder's record through SaveChange and adds the edit to the history. Loops over sequence
 * types use plain numbers, and types without a line or a property are passed over.
 */
#include <cmath>
#include <memory>

#include "gui/config/binder/binder.h"
#include "gui/config/record/cfg.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/editor/animation/ani_board_lines.h"
#include "gui/editor/animation/ui_ani_board.h"
#include "gui/editor/animation/ui_time_line.h"
#include "gui/editor/attributes/ui_cfg_item.h"
#include "gui/editor/history/ui_history.h"
#include "gui/editor/menus/ui_menu.h"
#include "gui/editor/util/frames.h"

namespace {

constexpr char kInAnimation[] = "InAnimationID";
constexpr char kOutAnimation[] = "OutAnimationID";
constexpr char kPlayAni[] = "PlayAni";
// The ID of no animation.
constexpr char kNoAnimation[] = "0";

GUISequenceType typeAt(int32_t type) {
    return static_cast<GUISequenceType>(type);
}

// The start state as a value of the type; positions and alphas are put back as places and without children.
const AnimatedProperty* restoringProperty(GUISequenceType type) {
    switch (type) {
        // The saved position is a place; applied as a displacement it would move the widget by
        // that amount instead of putting it there.
        case GUISequenceType::DeltaPos:
            return FindAnimatedProperty(GUISequenceType::Pos);
        case GUISequenceType::AlphaWithChild:
            return FindAnimatedProperty(GUISequenceType::Alpha);
        default:
            return FindAnimatedProperty(type);
    }
}

PropertyValue startValue(const uiAniBoard::AniStartState& state, GUISequenceType type) {
    switch (type) {
        case GUISequenceType::Pos:
        case GUISequenceType::DeltaPos:
            return {.x = state.position.x, .y = state.position.y};
        case GUISequenceType::Scale:
            return {.x = state.scale.x, .y = state.scale.y};
        case GUISequenceType::Rotation:
            return {.x = state.rotation};
        case GUISequenceType::Frame:
            return {.whole = state.frame};
        case GUISequenceType::Alpha:
        case GUISequenceType::AlphaWithChild:
            return {.whole = state.alpha};
        case GUISequenceType::Color:
            return {.whole = state.color};
        case GUISequenceType::Anchor:
            return {.x = state.anchor.x, .y = state.anchor.y};
        default:
            return {};
    }
}

// Makes new keyframes, so that the animation and the line share none and later edits of the line
// stay out of the animation until the next save.
std::unique_ptr<GUISequenceProperty> copyOf(const GUISequenceProperty& sequence, GUISequenceType type) {
    auto copy = std::make_unique<GUISequenceProperty>(type);
    copy->init();
    for (const auto& keyframe : sequence.keyframes()) {
        copy->insertKeyframe(std::make_unique<GUIKeyframe>(keyframe->getValue(), keyframe->getTime(),
                                                           keyframe->getEasingType(), keyframe->getEasingOpt()));
    }
    return copy;
}

}  // namespace

// The edited widget.

void uiAniBoard::SetCurBinder(CBinder* binder) {
    if (binder == binder_.get()) {
        return;
    }
    if (IsRender()) {
        // Reset must run while the old binder is still set, because it puts the start state back
        // on the widget edited so far. After the change the old values would land on the new
        // widget.
        Reset();
        binder_ = binder;
        ApplyBinder();
    } else {
        // While the board is not rendered the binder is just remembered, and nothing is reset or
        // loaded.
        binder_ = binder;
    }
}

void uiAniBoard::ApplyBinder() {
    CBinder* binder = binder_.get();
    const CCfg* record = binder ? binder->GetCfg() : nullptr;
    if (!record || !idItem_ || record->GetInAnimationID().empty()) {
        return;
    }
    idItem_->SetText(record->GetInAnimationID().c_str());
    ApplyAnimationID();
    SaveStartState();
}

void uiAniBoard::Reset() {
    if (GUI* save = save_.get()) {
        save->SetVisible(FALSE);
    }
    // Has to come before startState_.Reset(), as LoadStartState reads from startState_. Position
    // and alpha are put back twice with the same value, because two types map to each.
    if (hasStartState_) {
        for (int32_t type = kFirstSequenceType; type <= kLastSequenceType; ++type) {
            LoadStartState(type);
        }
        hasStartState_ = 0;
    }
    startState_.Reset();
    Pause();
    StopRecord();
    StopClear();
    curFrame_ = 0;
    lastFrame_ = 0;
    clearEnd_ = 0;
    relativePos_ = 1;
    alphaWithChild_ = 0;
    for (uiTimeLine* line : lines_) {
        // A slot is null when the creation of the lines stopped early.
        if (line) {
            line->Reset();
        }
    }
    if (idItem_) {
        idItem_->SetText("");
    }
    ApplyLinePanelPos();
}

// Animations.

void uiAniBoard::ApplyAnimationID() {
    LPCSTR id = idItem_ ? idItem_->GetText() : nullptr;
    if (!id || !*id || std::string(id) == kNoAnimation) {
        return;
    }
    GUIAnimation* animation = GUIAnimation::GetAnimationByKey(id);
    if (!animation) {
        return;
    }
    // In ascending order, so that the line shared by two types ends with the second.
    for (int32_t type = kFirstSequenceType; type <= kLastSequenceType; ++type) {
        LINE line = kPosLine;
        if (!LineOfType(typeAt(type), line) || !lines_[line]) {
            continue;
        }
        if (const GUISequenceProperty* sequence = animation->GetSequence(typeAt(type))) {
            lines_[line]->InitWithGUISequenceProperty(sequence);
            lines_[line]->InitStep(binder_.get());
        } else {
            lines_[line]->InitWithGUISequenceType(typeAt(type));
        }
    }
    // The nearest frame: an animation of 29/60 s ends on frame 29 and plays up to frame 30.
    lastFrame_ = FrameOfSeconds(animation->GetDuration()) + 1;
    // For a duration of 0 seconds lastFrame_ is 1, and the board goes to frame 0.
    GoFrame(lastFrame_ - 1, 1);
}

void uiAniBoard::CreateAnimationForBinder(CBinder* binder) {
    const CCfg* record = binder ? binder->GetCfg() : nullptr;
    if (!record) {
        return;
    }
    // A record with the key Box gets AniFor{Box}, the same on each call. The animation has to be
    // inserted before ApplyAnimationID looks it up by the picker's text, and Reset has to come
    // before that text is set, since it clears it.
    const std::string key = "AniFor{" + record->GetKey() + "}";
    Reset();
    GUIAnimation::InsertAnimation(key, std::make_unique<GUIAnimation>());
    if (idItem_) {
        idItem_->SetText(key.c_str());
    }
    ApplyAnimationID();
    SaveStartState();
}

void uiAniBoard::ShowCreateAniMsgBox() {
    LPCSTR id = idItem_ ? idItem_->GetText() : nullptr;
    // The question is asked while the ID picker is empty; the answer arrives in OnMsgBoxCallBack.
    if (!idItem_ || (id && *id)) {
        return;
    }
    if (uiMsgBox* ask = uiMsgBox::GetMsgBox(uiMsgBox::kAskNewAnimation)) {
        ask->SetRender(TRUE);
        ask->SetMsgBoxCallBack(this);
    }
}

void uiAniBoard::OnMsgBoxCallBack(uiMsgBox* box, signed char answer) {
    // Answers from other boxes are ignored. The null test keeps a null box from matching a
    // question box that does not exist.
    if (box && box == uiMsgBox::GetMsgBox(uiMsgBox::kAskNewAnimation) && answer == 1) {
        CreateAnimationForBinder(binder_.get());
    }
}

void uiAniBoard::SetCurExtYesNo(bool on) {
    const std::string name = propertyName();
    const signed char value = on ? 1 : 0;
    // The line is started again with the other type just when the setting really changes;
    // repeating the present value leaves the line alone. Properties other than Pos and Alpha have
    // no such choice, and the call does nothing for them.
    if (name == "Pos" && relativePos_ != value) {
        relativePos_ = value;
        if (lines_[kPosLine]) {
            lines_[kPosLine]->InitWithGUISequenceType(on ? GUISequenceType::DeltaPos : GUISequenceType::Pos);
        }
    } else if (name == "Alpha" && alphaWithChild_ != value) {
        alphaWithChild_ = value;
        if (lines_[kAlphaLine]) {
            lines_[kAlphaLine]->InitWithGUISequenceType(on ? GUISequenceType::AlphaWithChild : GUISequenceType::Alpha);
        }
    }
}

// The start state.

void uiAniBoard::SaveStartState() {
    const GUI* edited = widget();
    if (!edited) {
        return;
    }
    // Dereferences the property it finds, so the types read below must each have an entry among
    // the animated properties.
    const auto read = [edited](GUISequenceType type) { return FindAnimatedProperty(type)->read(*edited); };
    const PropertyValue position = read(GUISequenceType::Pos);
    const PropertyValue scale = read(GUISequenceType::Scale);
    const PropertyValue anchor = read(GUISequenceType::Anchor);
    startState_.position = {position.x, position.y};
    startState_.alpha = static_cast<BYTE>(read(GUISequenceType::Alpha).whole);
    startState_.scale = {scale.x, scale.y};
    startState_.rotation = read(GUISequenceType::Rotation).x;
    startState_.frame = read(GUISequenceType::Frame).whole;
    startState_.color = read(GUISequenceType::Color).whole;
    startState_.anchor = {anchor.x, anchor.y};
    // Set once the values are complete, as this flag is what lets Reset and goFirst put them back.
    hasStartState_ = 1;
}

// Does not look at hasStartState_ itself: Reset and goFirst check it before they call. The second
// parameter has no effect.
void uiAniBoard::LoadStartState(int32_t type, int32_t /*unused*/) {
    GUI* edited = widget();
    const AnimatedProperty* property = restoringProperty(typeAt(type));
    if (edited && property) {
        property->apply(*edited, startValue(startState_, typeAt(type)));
    }
}

void uiAniBoard::goFirst() {
    if (!hasStartState_) {
        return;
    }
    curFrame_ = 0;
    ApplyLinePanelPos();
    for (int32_t type = kFirstSequenceType; type <= kLastSequenceType; ++type) {
        LoadStartState(type);
    }
    // Comes after the loop, so that the focus is fitted to the widget as restored.
    refitFocus();
}

// Saving.

void uiAniBoard::SaveAniChange() {
    LPCSTR text = idItem_ ? idItem_->GetText() : nullptr;
    CBinder* binder = binder_.get();
    if (!text || !*text || !binder) {
        return;
    }
    const std::string id = text;
    GUIAnimation* animation = GUIAnimation::GetAnimationByKey(id);
    if (!animation) {
        return;
    }
    for (int32_t each = kFirstSequenceType; each <= kLastSequenceType; ++each) {
        const GUISequenceType type = typeAt(each);
        LINE index = kPosLine;
        uiTimeLine* line = LineOfType(type, index) ? lines_[index] : nullptr;
        const GUISequenceProperty* working = line ? line->GetSequenceProperty() : nullptr;
        // A shared line works as one of its two types at a time and is saved under that one. With
        // the alpha line on AlphaWithChild, the round for Alpha is skipped and the round for
        // AlphaWithChild saves it.
        const bool shared = index == kPosLine || index == kAlphaLine;
        if (!working || (shared && working->getType() != type)) {
            continue;
        }
        // Called before the keyframes are tested and copied, so the copy holds whatever this call
        // leaves in the line.
        line->TranformToGUIAnimation();
        // A line without values leaves the animation's sequence as it is.
        if (!working->keyframes().empty()) {
            animation->SetSequence(type, copyOf(*working, type));
        }
    }
    SaveChange(kInAnimation, id);
    if (uiMenu* menu = uiMenu::GetMenu(uiMenu::kAnimationIds)) {
        menu->InsertMenuNode(id, TextLayout::kCenter);
    }
    if (uiHistory* history = uiHistory::GetHistory()) {
        history->PushAniKey(id);
        THistory entry;
        // Runs after SaveChange, so the record is described with the new ID already set. Without a
        // description no entry is pushed, though the animation's key has been.
        if (EditHistory::DescribeRecord(binder->GetCfg(), entry)) {
            entry.kind = HistoryKind::kAttribute;
            entry.attributes[kInAnimation] = id;
            history->PushHistory(std::move(entry));
        }
    }
}

void uiAniBoard::SaveChange(const std::string& name, const std::string& value) {
    CBinder* binder = binder_.get();
    CCfg* record = binder ? binder->GetCfg() : nullptr;
    std::string current;
    // GetStringFromCfg serves two ends here: it rejects an unknown name and fetches the present
    // value, so that an unchanged ID causes no update.
    if (name.empty() || value.empty() || !record || !record->GetLpCfg() || !GetStringFromCfg(name, record, current)) {
        return;
    }
    if (value == current) {
        return;
    }
    if (name == kInAnimation) {
        record->SetInAnimationID(value);
    } else if (name == kOutAnimation) {
        record->SetOutAnimationID(value);
    }
    binder->UpdateAttribute(name, true);
}

// On a false result the text is left as it was, so callers must test the result before using it.
bool uiAniBoard::GetStringFromCfg(const std::string& name, const CCfg* record, std::string& text) {
    if (!record) {
        return false;
    }
    if (name == kInAnimation) {
        text = record->GetInAnimationID();
    } else if (name == kOutAnimation) {
        text = record->GetOutAnimationID();
    } else if (name == kPlayAni) {
        text = record->GetPlayAni() ? "T" : "F";
    } else {
        return false;
    }
    return true;
}
