#include "client/tiles/seat_type.h"

#include <utility>

namespace {

void readParam(const FieldReader& read, const std::string& prefix, tagMahParam& param) {
    read((prefix + "GroupID").c_str(), param.group);
    read((prefix + "GatherID").c_str(), param.gather);
    if (BOOL vertical = FALSE; read((prefix + "VerArr").c_str(), vertical)) {
        param.vertical = vertical != FALSE;
    }
    if (BOOL reversed = FALSE; read((prefix + "BackOrder").c_str(), reversed)) {
        param.reversed = reversed != FALSE;
    }
}

}  // namespace

// Attributes.

void CPlayerMahUICfg::takeLooksOfPlace() {
    if (local < Place::kCount) {
        melds = paramOfPlace(group, local, &PlaceLook::melds);
        standing = paramOfPlace(group, local, &PlaceLook::hand);
    }
}

void CPlayerMahUICfg::readFields(const FieldReader& read) {
    read("GroupID", group);
    read("Local", local);
    if (read.foundAny()) {
        takeLooksOfPlace();
    }
    readParam(read, "C", melds);
    readParam(read, "S", standing);
    read("SLyingID", layout.lyingGather);
    if (LONG space = 0; read("GroupSpace", space)) {
        layout.groupSpace = static_cast<FLOAT>(space);
    }
    read("COffset", layout.combOffset);
    read("SOffset", layout.standOffset);
    read("SelEffect", selectEffect);
    read("PutEffect", putEffect);
    read("FromStyle", layout.fromStyle);
    read("FromOffset", layout.fromOffset);
}

void CCfgPlayerMahUI::applyAttributes(const AttributeChoice& wanted, const CPlayerMahUICfg& record) {
    if (wanted("GroupID") || wanted("Local")) {
        SetParam(record.group, record.local);
    }
    if (wanted("CGroupID") || wanted("CGatherID") || wanted("CVerArr") || wanted("CBackOrder")) {
        SetCombMahParam(record.melds);
    }
    if (wanted("SGroupID") || wanted("SGatherID") || wanted("SVerArr") || wanted("SBackOrder")) {
        SetStandMahParam(record.standing);
    }
    if (wanted("PutEffect")) {
        SetPutDownEffect(record.putEffect);
    }
    if (wanted("SelEffect")) {
        SetSelectEffect(record.selectEffect);
    }
    setLayout(record.layout);
}

// The remote.

HandMahUI* CCfgPlayerMahUI::GetTVFoucusHandMahUI() const {
    if (focus_ >= GetStandMahCount()) {
        return nullptr;
    }
    return focus_ < GetHandMahCount() ? GetHandMahUI() : GetDanFangUI();
}

MahUI* CCfgPlayerMahUI::GetTVFocusMahUI() const {
    const HandMahUI* row = GetTVFoucusHandMahUI();
    return row ? row->GetMahUI(row == GetHandMahUI() ? focus_ : focus_ - GetHandMahCount()) : nullptr;
}

void CCfgPlayerMahUI::RefreshTVFocusMah() {
    if (GetStandMahCount() == 0 || focusPaused_) {
        SetTVCircleFocus(nullptr);
        return;
    }
    if (focus_ >= GetStandMahCount()) {
        focus_ = std::max<size_t>(GetHandMahCount(), 1) - 1;
        focusMoved_ = true;
    }
    MahUI* tile = GetTVFocusMahUI();
    if (tile->isFaceDown()) {
        SetTVCircleFocus(nullptr);
        return;
    }
    if (std::exchange(focusMoved_, false)) {
        HandMahUI* row = GetTVFoucusHandMahUI();
        ClearChosenMah();
        row->SetChooseMahUI(tile, true);
    }
    SetTVCircleFocus(tile);
}

void CCfgPlayerMahUI::moveFocusTo(size_t index) {
    focus_ = index;
    focusMoved_ = true;
    if (IsKeyEnable()) {
        RefreshTVFocusMah();
    }
}

void CCfgPlayerMahUI::ClearChosenMah() {
    const MahUI* kept = IsKeyEnable() ? GetTVFocusMahUI() : nullptr;
    for (HandMahUI* row : rows()) {
        for (MahUI* tile : TileStrip::Tiles(row->tiles())) {
            if (tile != kept) {
                row->SetChooseMahUI(tile, false);
            }
        }
    }
}

void CCfgPlayerMahUI::SetMahs(ShownMelds& melds, ShownTiles& hand, ShownTiles& drawn, BYTE kind) {
    const bool animated = kind == SeatRedraw::kDeal || kind == SeatRedraw::kSort;
    const size_t total = hand.size() + drawn.size();
    if (animated) {
        focusPaused_ = true;
    } else if (total > 0) {
        focusPaused_ = false;
    }
    if (IsKeyEnable() && total > 0) {
        if (focus_ >= total) {
            focus_ = std::max<size_t>(hand.size(), 1) - 1;
            focusMoved_ = true;
        }
        if (!animated) {
            (focus_ < hand.size() ? hand[focus_] : drawn[focus_ - hand.size()]).choose = TRUE;
        }
    }
    PlayerMahUI::SetMahs(melds, hand, drawn, kind);
    UpdateMahUI();
    if (IsKeyEnable()) {
        RefreshTVFocusMah();
    }
}

void CCfgPlayerMahUI::leave(LONG direction) {
    SetKeyEnable(FALSE);
    ClearChosenMah();
    handKeysBack(direction);
}

void CCfgPlayerMahUI::pressFocusedTile() {
    MahUI* tile = GetTVFocusMahUI();
    // A tile that takes no touch takes no key either.
    if (!tile || !tile->IsCapture() || !IsCapture()) {
        return;
    }
    if (tile->IsChoose()) {
        GetTVFoucusHandMahUI()->OutMah(tile, PlayedBy::kRequest);
    } else {
        GetTVFoucusHandMahUI()->SetChooseMahUI(tile, true);
    }
}

void CCfgPlayerMahUI::OnKeyDown(UINT key, UINT /*flags*/) {
    if (!takesKeys()) {
        return;
    }
    const size_t count = GetStandMahCount();
    if (key == KeyCode::kUp || key == KeyCode::kDown) {
        leave(TvDirection::ofKey(key));
    } else if ((key == KeyCode::kLeft || key == KeyCode::kRight) && count > 0) {
        moveFocusTo((focus_ + (key == KeyCode::kLeft ? count - 1 : 1)) % count);
    } else if (isOkKey(key)) {
        pressFocusedTile();
    }
}

LONG CCfgPlayerMahUI::OnCommand(HGUI sender, UINT command, CommandParam wparam, CommandParam lparam) {
    if (command != Command::kTVKeyFocus) {
        return PlayerMahUI::OnCommand(sender, command, wparam, lparam);
    }
    if (lparam == TvFocus::kLost) {
        leave(TvDirection::kNone);
    } else {
        followTvFocus(lparam);
        moveFocusTo(focus_);
    }
    return 0;
}

LONG CCfgPlayerMahUI::OnChildCommand(HGUI child, UINT command, CommandParam wparam, CommandParam lparam) {
    const LONG result = TileBinding::OnChildCommand(child, command, wparam, lparam);
    const bool pauseOver = command == Command::kRowStepOver && child == GetHandMahUI() && lparam != 0;
    if (pauseOver && isAnimating() && GetHandMahCount() > 0) {
        focusPaused_ = false;
        moveFocusTo(GetHandMahCount() - 1);
    }
    return result;
}
