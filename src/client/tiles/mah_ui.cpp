/*
 * Shows one tile as a stack of pictures, and moves and fades that stack. The looks and faces are
 * read into tables that all tiles share, and a tile finds its look there by group and gather. A
 * new group or gather only marks the tile, and UpdateMahUI later swaps and places the pictures; a
 * new code or mark shows at once if the pictures exist. Moves store their goal in restPos_, so
 * that StopAction can put the tile there. Fades run on the single pictures, and the body's speaks
 * for the whole tile.
 */
#include "client/tiles/mah_ui.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "client/tiles/mah_param.h"
#include "gui/bindings/widgets/widget_tools.h"
#include "gui/core/widget/gui_atr.h"

namespace {

// Leaves out the top byte, so that SetHintExist compares the colour alone.
constexpr DWORD kColorBits = 0x00FFFFFF;
constexpr BYTE kOpaque = 255;
constexpr BYTE kLastFramedJoker = 9;

// Body frames come in pairs: 0 and 1 are the front and the back, 2 and 3 the same for a disabled
// tile. The back of a disabled tile is thus 2 + 1 = 3.
constexpr LONG kFaceDownFrame = 1;
constexpr LONG kFirstDisabledFrame = 2;

// The pointer leads into the vector itself and holds only while the table stays unchanged. The
// first match wins.
template <typename Field, typename Value>
const tagMahFace* findFace(const std::vector<tagMahFace>& faces, Field tagMahFace::*field, const Value& value) {
    const auto face = std::ranges::find(faces, value, field);
    return face != faces.end() ? &*face : nullptr;
}

}  // namespace

DEFINE_RUNTIME_CLASS(MahUI, GUI);

// The configuration.

bool MahUI::LoadMahjongConfig() {
    static bool tried = false;
    // Only the first call returns the outcome of the reading; later calls return true without
    // looking at it.
    return std::exchange(tried, true) || readTileConfig(ms_tMahGroupConfigs, ms_tMahFaces);
}

const tagMahGroupConfig* MahUI::GetmahGroupConfig(BYTE group) {
    const auto found = ms_tMahGroupConfigs.find(group);
    return found != ms_tMahGroupConfigs.end() ? &found->second : nullptr;
}

const tagMahGatherConfig* MahUI::GetMahGatherConfig(BYTE group, BYTE gather) {
    const tagMahGroupConfig* config = GetmahGroupConfig(group);
    return config && config->gathers.contains(gather) ? &config->gathers.at(gather) : nullptr;
}

Size MahUI::tileSize(BYTE group, BYTE gather) {
    const tagMahGatherConfig* config = GetMahGatherConfig(group, gather);
    return config ? config->tileSize() : Size();
}

Point MahUI::MahUIPopOffset(BYTE group, BYTE gather) {
    const tagMahGatherConfig* config = GetMahGatherConfig(group, gather);
    return config ? config->PopOffset : Point();
}

std::string MahUI::MahUIName(const TMAH_C& tile) {
    const tagMahFace* face = findFace(ms_tMahFaces, &tagMahFace::Val, tile.mah);
    return face ? face->Name : "错误";
}

LONG MahUI::MahUIAniFrame(const TMAH_C& tile) {
    const tagMahFace* face = findFace(ms_tMahFaces, &tagMahFace::Val, tile.mah);
    return face ? face->ID : -1;
}

BYTE MahUI::GetMahVal(std::string_view key) {
    const tagMahFace* face = findFace(ms_tMahFaces, &tagMahFace::Key, key);
    // An unknown key gives 0, the same as a face whose Val is 0.
    return face ? face->Val : 0;
}

// The tile and its marks.

bool MahUI::SetMah(const TMAH_C& tile) {
    tile_ = tile;
    // In the player's own standing hand a face-down tile gets the code of the blank face, and
    // GetMah then returns that code. The lying hand has another gather and keeps the back.
    if (gather_ == kPlaceLooks[Place::kBottom].hand && isFaceDown()) {
        tile_.mah = GetMahVal(kBlankFaceKey);
    }
    // Before OnCreate there are no pictures; the tile is only stored, and UpdateMahUI shows it
    // later.
    if (gather() && block_) {
        showTile(gather()->look);
    }
    return gather() != nullptr;
}

void MahUI::showTile(const tagMahConfig& look) {
    // A look with a single set has no frames for disabled tiles, so there the overlay or the tint
    // has to do.
    const bool disabledSet = IsDisable() && look.SetCount > 1;
    const LONG bodyFrame = disabledSet ? kFirstDisabledFrame : 0;
    if (isFaceDown()) {
        SetCapture(FALSE);
        tint(kUntinted);
        block_->SetVisible(TRUE);
        block_->GoAniFrame(bodyFrame + kFaceDownFrame, TRUE, TRUE);
        for (GUI* mark : {face_, jokerMark_, disableMark_}) {
            // The overlay is missing until a look with a picture for it has been used.
            if (mark) {
                mark->SetVisible(FALSE);
            }
        }
    } else if (const LONG faceFrame = MahUIAniFrame(tile_); faceFrame >= 0) {
        block_->SetVisible(TRUE);
        block_->GoAniFrame(bodyFrame, TRUE, TRUE);
        face_->SetVisible(TRUE);
        // The disabled faces follow the normal ones: with a PieceCount of 40, face 7 is found at
        // frame 47.
        face_->GoAniFrame(faceFrame + (disabledSet ? look.PieceCount : 0), TRUE, TRUE);
        // Runs after the frames are set and also undoes what a face-down tile left behind, the
        // lost input and the hidden marks.
        SetDisable(tile_.disable);
        SetJoker(tile_.joker);
    }
}

bool MahUI::SetDisable(BYTE disabled) {
    // The flag is stored even if the group is unknown and the call returns false.
    tile_.disable = disabled;
    const tagMahGroupConfig* group = GetmahGroupConfig(group_);
    if (!group) {
        return false;
    }
    SetCapture(!IsDisable());
    if (disableMark_) {
        disableMark_->SetVisible(IsDisable());
    }
    // The tint stands in for a missing overlay. In the other cases the layers go back to untinted,
    // which also wipes out a hint.
    tint(IsDisable() && !disableMark_ ? group->ColorDisable.value : kUntinted);
    return true;
}

bool MahUI::SetJoker(BYTE mark) {
    tile_.joker = mark;
    if (!gather() || !jokerMark_) {
        return false;
    }
    jokerMark_->SetVisible(IsJoker());
    if (mark == TMAH_C::kAnimatedJoker) {
        jokerMark_->PlayAni(-1, 1, TRUE, FALSE);
    } else if (jokerMark_->IsAniPlaying()) {
        // The animation must stop before a fixed frame is chosen below.
        jokerMark_->StopAni(FALSE);
    }
    if (mark >= 1 && mark <= kLastFramedJoker) {
        // Mark n shows frame n - 1. With three frames, mark 3 shows frame 2 and mark 5 falls back
        // to frame 0.
        jokerMark_->GoAniFrame(mark <= jokerMark_->GetAniFrameTotal() ? mark - 1 : 0, TRUE, TRUE);
    }
    return true;
}

void MahUI::tint(DWORD color) {
    // The disabled overlay is not among the layers and keeps its own colour.
    for (GUI* layer : layers()) {
        if (layer) {
            layer->SetColor(color);
        }
    }
}

bool MahUI::SetHintExist(bool on) {
    const tagMahGroupConfig* group = GetmahGroupConfig(group_);
    if (!group || !block_) {
        return false;
    }
    for (GUI* layer : layers()) {
        const DWORD color = layer->GetColor() & kColorBits;
        // Switching on touches only untinted layers. Switching off clears a layer only if all its
        // colour bits also occur in ColorExist, so most other tints stay.
        if (on ? color == kColorBits : (color & group->ColorExist) == color) {
            layer->SetColor(on ? group->ColorExist.value : kUntinted);
        }
    }
    return true;
}

bool MahUI::SetHintAlready4(bool on) {
    const tagMahGroupConfig* group = GetmahGroupConfig(group_);
    if (group) {
        // Replaces any tint the layers have, and switching off clears them all.
        tint(on ? group->ColorAlready4.value : kUntinted);
    }
    return group != nullptr;
}

// The look.

MahUI::MahUI() {
    declareUpdateHook(*this);
    LoadMahjongConfig();
}

void MahUI::lookChanged(bool changed) {
    if (changed) {
        dirty_ = true;
        // Without this a quiet update hook would not run and the new look would not appear.
        GetAtr()->SetUpdateQuiet(typeid(MahUI), false);
    }
}

void MahUI::SetGroupID(BYTE group) {
    lookChanged(std::exchange(group_, group) != group);
}

void MahUI::SetGatherID(BYTE gather) {
    lookChanged(std::exchange(gather_, gather) != gather);
}

bool MahUI::UpdateMahUI() {
    // The order of the tests matters: without pictures the flag is not touched, so the change is
    // still waiting when they exist.
    if (!block_ || !std::exchange(dirty_, false)) {
        return true;
    }
    // The flag is already cleared here, so an unknown look is not tried again until an id changes.
    if (!gather()) {
        return false;
    }
    const tagMahConfig& look = gather()->look;
    replacePicture(*block_, look.ResMahBlock);
    replacePicture(*face_, look.ResMahFace);
    replacePicture(*jokerMark_, look.ResJoker);
    if (!disableMark_ && !look.ResMarkBack.empty()) {
        disableMark_ = addPicture(*this, "不可选牌", look.ResMarkBack);
    }
    // Needs the new pictures and the overlay in place, since it sets their frames and visibility.
    showTile(look);
    SetCaption(MahUIName(tile_).c_str());
    SetSize(gather()->tileSize());
    block_->SetStartPos(0, 0);
    face_->SetStartPos(look.FaceOffset);
    jokerMark_->SetStartPos(look.JokerOffset);
    if (disableMark_) {
        disableMark_->SetStartPos(look.DisableOffset);
    }
    return true;
}

// Motion.

UINT MahUI::AutoMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
    // Recorded only by these overloads with four arguments; the fifth argument below selects the
    // one of GUI.
    restPos_ = {x, y};
    return AutoMoveTo(x, y, frames, delay, 0);
}

UINT MahUI::AutoSpeedUpMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
    restPos_ = {x, y};
    return AutoSpeedUpMoveTo(x, y, frames, delay, 0);
}

UINT MahUI::AutoSlowDownMoveTo(FLOAT x, FLOAT y, UINT frames, UINT delay) {
    restPos_ = {x, y};
    return AutoSlowDownMoveTo(x, y, frames, delay, 0);
}

void MahUI::StopAction() {
    // A tile that is not moving stays where it is, as restPos_ may be older than its present
    // place.
    if (StopAction(Command::kMoveFinish)) {
        SetStartPos(restPos_);
        cancelFade();
    }
}

void MahUI::cancelFade() {
    StopAction(Command::kFadeFinish);
    for (GUI* layer : layers()) {
        layer->StopAction(Command::kFadeFinish);
        layer->SetAlpha(kOpaque, FALSE);
    }
}

void MahUI::FlyMah(UINT frames, LONG height, LONG fade, UINT delay) {
    FadeMah(frames, fade, delay);
    if (fade == kFadeOut) {
        jokerMark_->SetVisible(FALSE);
    }
    // Read before the tile is lifted, so the move ends where the tile stood. A height of 0 fades
    // it on the spot.
    const Point place = GetStartPos();
    SetOffsetVert(static_cast<FLOAT>(-height));
    AutoSlowDownMoveTo(place.x, place.y, frames, delay);
}

void MahUI::FlyMah(UINT frames, const Point& target, UINT delay) {
    if (GetParent()) {
        // With the parent at (100, 50), a target of (300, 200) and a start at (40, 0), the end is
        // (240, 150) inside the parent.
        const Point end = GetStartPos() + (target - GetParent()->GetWorldPos());
        AutoMoveTo(end.x, end.y, frames, delay);
    }
}

void MahUI::FadeMah(UINT frames, LONG fade, UINT delay) {
    SetVisible(TRUE);
    for (GUI* layer : layers()) {
        // A face-down tile has no face to show and an ordinary tile no joker mark, so these layers
        // are left alone.
        if ((layer == face_ && isFaceDown()) || (layer == jokerMark_ && !IsJoker())) {
            continue;
        }
        if (fade == kFadeIn) {
            // Set at once, so that the tile, already visible, cannot be seen during the delay.
            layer->SetAlpha(0, FALSE);
            layer->AutoFaceIn(frames, delay, FALSE, TRUE, 0);
        } else if (fade == kFadeOut) {
            layer->SetAlpha(kOpaque, FALSE);
            layer->AutoFaceOut(frames, delay, FALSE, FALSE, 0);
        }
    }
}

// Hooks.

BOOL MahUI::OnCreate(LONG /*w*/, LONG /*h*/) {
    // A pooled tile comes here again with every attach.
    if (!block_) {
        GetAtr()->reserveChildren(std::tuple_size_v<decltype(layers())>);
        block_ = addChild(*this, "麻将子");
        face_ = addChild(*this, "花牌");
        jokerMark_ = addChild(*this, "财神");
        for (GUI* layer : layers()) {
            // The pictures take no input of their own, which leaves it to the tile.
            layer->SetCapture(FALSE);
        }
    }
    return TRUE;
}

// Only a changed look gives the update work.
BOOL MahUI::OnUpdate(FLOAT /*dt*/) {
    UpdateMahUI();
    // The hook stays awake if the flag is still set because the pictures do not exist yet.
    GetAtr()->SetUpdateQuiet(typeid(MahUI), !dirty_);
    return TRUE;
}

LONG MahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    // Each layer has its own fade, but the body takes part in every one, so its end alone is
    // passed on and the owner hears of it once.
    if (command == Command::kFadeFinish && child == block_) {
        SendChildCommand(command, wparam, lparam);
    }
    return 0;
}
