// The waits panel: the tiles that would complete a ready hand, each with its unseen copies and its fans.
#include <algorithm>

#include "client/logic/logic_keys.h"
#include "client/rules/c_mah_judge_ex.h"
#include "client/screen/screen_keys.h"
#include "client/screen/ui_game_area.h"
#include "client/shell/face_frame.h"
#include "client/tiles/player_mah_ui.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/protocol/steps.h"

namespace {

constexpr int kWaitPlaces = 9;
// The panel is 46 wide for each wait plus 162 in all, so three waits need 300.
constexpr LONG kPlaceWidth = 46;
constexpr LONG kPanelMargins = 162;
// Shows the panel, and hides it when it ends.
constexpr UINT kWaitPanelAnimation = 142;

// A list may be shorter than wait_mahs; a missing entry then reads as 0.
template <typename Numbers>
int32_t numberAt(const Numbers& numbers, size_t index) {
    return index < numbers.size() ? numbers[index] : 0;
}

}  // namespace

// True means that the touch came in the play step with the tiles on screen, even if no tile is
// chosen and no panel appears.
bool uiGameArea::onOwnTilesTouched() {
    const auto* tiles = dynamic_cast<PlayerMahUI*>(GetCfgGui(TableKey::kOwnTiles));
    if (gameStep() != GameStep::kPlayMah || !tiles) {
        return false;
    }
    // A hand that is already waiting shows its own waits. Otherwise the first chosen tile is tried
    // as a discard, which needs a declaration in progress.
    if (!OnSelfPlayerMah()) {
        if (const ShownTiles chosen = tiles->GetChosenMahs(); !chosen.empty()) {
            OnSelfMahChooseByWait(chosen.front().mah);
        }
    }
    return true;
}

bool uiGameArea::AdjustWaitPanel(int /*local*/, const GUI* tile) {
    const auto seat = static_cast<Seat>(GetMySeatNo());
    // With a tile the question is whether the seat is just declaring; with null, whether it is
    // already waiting.
    return getmdx() && (tile ? getmdx()->is_just_waiting(seat) : getmdx()->iswaiting(seat));
}

bool uiGameArea::OnSelfPlayerMah() {
    if (!AdjustWaitPanel(kOwnLocal, nullptr)) {
        return false;
    }
    // The waits themselves must already be in wait_mahs. Their unseen copies are counted anew, as
    // these change during play.
    CountWaitMahHad(kOwnLocal);
    SetWaitPanelFace(true);
    return true;
}

void uiGameArea::OnSelfMahChooseByWait(Tile discard) {
    const auto seat = static_cast<Seat>(GetMySeatNo());
    if (getmdx() && getmdx()->is_just_waiting(seat)) {
        getmjx()->count_wait_mah(seat, discard);
        SetWaitPanelFace(true);
    }
}

void uiGameArea::CountWaitMahHad(int local) {
    CMahDataEx* data = getmdx();
    if (!data) {
        return;
    }
    const bool own = local == kOwnLocal;
    std::vector<uint8_t>& unseen = own ? data->wait_selfs : data->side_wait_selfs;
    // Rebuilt in the order of the waits, because showWait reads both lists with the same index.
    unseen.clear();
    for (const Tile tile : own ? data->wait_mahs : data->side_wait_mahs) {
        unseen.push_back(getmjx()->count_wait_mah_had_self(static_cast<Seat>(GetSeatByLocal(local)), tile));
    }
}

void uiGameArea::SetWaitPanelFace(bool show) {
    // Hidden first, so that an empty list or a missing store leaves no old panel on screen.
    SetRender(TableKey::kWaitPanel, false);
    GUI* panel = GetCfgGui(TableKey::kWaitPanel);
    if (!show || !panel || !getmdx() || getmdx()->wait_mahs.empty()) {
        return;
    }
    const int count = std::min(static_cast<int>(getmdx()->wait_mahs.size()), kWaitPlaces);
    panel->SetSize(kPlaceWidth * count + kPanelMargins, static_cast<LONG>(panel->GetGuiH()));
    for (int place = 0; place < kWaitPlaces; ++place) {
        SetRender(numberedKey(TableKey::kWaitPlace, place), place < count);
        if (place < count) {
            showWait(place);
        }
    }
    panel->ReStartAniByID(kWaitPanelAnimation);
}

void uiGameArea::showWait(int place) {
    const CMahDataEx& data = *getmdx();
    const auto index = static_cast<size_t>(place);
    LCCFunc::GoAniFrame(numberedKey(TableKey::kWaitFace, place), GoAniFrameMah(data.wait_mahs[index]));
    SetNumber(numberedKey(TableKey::kWaitFans, place), numberAt(data.wait_fans, index) - 1, FALSE);

    // The strip of digits begins at 1.
    const std::string digit = numberedKey(TableKey::kWaitCopies, place);
    // With 4 unseen the digit stands at frame 3; with none there is no frame for it, so it is
    // hidden.
    const int32_t unseen = numberAt(data.wait_selfs, index);
    SetRender(digit, unseen > 0);
    if (unseen > 0) {
        LCCFunc::GoAniFrame(digit, unseen - 1);
    }
}
