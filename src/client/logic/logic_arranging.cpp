// Where the table allows it, a player picks the tiles that he will be dealt: an aid for trying out hands.
#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"
#include "client/tiles/hand_mah_ui.h"
#include "mahjong/rule/mah_rule.h"
#include "table/protocol/steps.h"

namespace {

// The rights are bits of one mode and can be combined: 3 allows picking both the hand and the
// drawn tile.
constexpr uint8_t kMayPickHand = 1;
constexpr uint8_t kMayPickDrawn = 2;
constexpr uint8_t kMayPickWall = 4;
constexpr uint8_t kMayAskAgain = 8;

constexpr std::pair<uint8_t, const char*> kPickButtons[] = {{kMayPickHand, TableKey::kPickHandButton},
                                                            {kMayPickDrawn, TableKey::kPickDrawnButton},
                                                            {kMayPickWall, TableKey::kPickWallButton}};

constexpr uint32_t kNoticeColor = 0xFFFF00FF;
constexpr const char* kTooManyTiles = "您选的手牌太多啦....";

}  // namespace

// From the table.

int CCMahLogic::OnMsgSpecfData(const msgSpecfData& message) {
    shell_->ShowChat(kNoticeColor, "做牌中。。。", kNoUser);
    // Only stored here. OnMsgSpecfPower copies these tiles into the pool when it opens the
    // picking.
    getmd()->set_to_specfs(message.tiles.to<TileList>());
    return 1;
}

// Opens or closes the picking as the mode demands. Mode 0 takes everything away. Any other mode
// starts afresh: the pool is filled from the stored tiles and an unfinished pick is dropped.
int CCMahLogic::OnMsgSpecfPower(const msgSpecfPower& message) {
    if (message.mode == 0) {
        HideToSpecfUIs();
        HideSpecfUIs();
        HideSpecfWallUIs();
        return 1;
    }
    getmd()->get_to_specfs(local_.pool);
    local_.picked.clear();
    // Each right shows its own button, and all of them share the end button. Buttons of rights not
    // granted are left as they are.
    for (const auto& [right, button] : kPickButtons) {
        if (message.mode & right) {
            ShowToSpecfMahs();
            ShowSpecfMahs();
            SetRender(button, TRUE);
            SetRender(TableKey::kPickEndButton, TRUE);
        }
    }
    // Asking again takes precedence over the wall. With mode 12 (4 + 8) the loop has just shown
    // the wall and end buttons; this branch hides both and leaves only the button for asking
    // again.
    if (message.mode & kMayAskAgain) {
        hide({TableKey::kPickWallButton, TableKey::kPickEndButton});
        SetRender(TableKey::kPickAgainButton, TRUE);
    } else if (message.mode & kMayPickWall) {
        hide({TableKey::kPickAgainButton});
    }
    SetEnableOut(TableKey::kPalette, TRUE);
    PushMovingMsg("您可以开始做牌了......");
    return 1;
}

int CCMahLogic::OnMsgSpecfEnd(const msgSpecfEnd& /*message*/) {
    closeArranging();
    SetEnableOut(TableKey::kPalette, FALSE);
    return 1;
}

// Picking.

bool CCMahLogic::moveTile(Tile tile, TileList& from, TileList& to) {
    // A tile that the source does not hold is refused, so a move never changes the number of tiles
    // in both lists together.
    if (!delmah(from, tile)) {
        return false;
    }
    to.push_back(tile);
    ShowToSpecfMahs();
    ShowSpecfMahs();
    return true;
}

void CCMahLogic::OnToSpecfMahClick(Tile tile) {
    // Keeps the pick below the first count. If that is 14, the 13th tile is taken (12 + 1 < 14)
    // and the 14th is refused. OnBtnSpecfHand applies the same limit.
    if (check() && local_.picked.size() + 1 < getmd()->get_first_count()) {
        moveTile(tile, local_.pool, local_.picked);
    } else {
        PushMovingMsg(kTooManyTiles);
    }
}

bool CCMahLogic::OnSpecfMahClick(Tile tile) {
    return moveTile(tile, local_.picked, local_.pool);
}

// The send methods read the picked tiles, so the list may be cleared only afterwards. The tiles do
// not go back to the pool.
void CCMahLogic::submitPick(void (CCMahLogic::*send)()) {
    (this->*send)();
    local_.picked.clear();
    ShowSpecfMahs();
}

void CCMahLogic::OnBtnSpecfHand() {
    if (local_.picked.empty()) {
        PushMovingMsg("请选择要做的手牌....");
    } else if (local_.picked.size() < getmd()->get_first_count()) {
        hide({TableKey::kPickHandButton});
        submitPick(&CCMahLogic::SendSpecfHand);
    } else {
        PushMovingMsg(kTooManyTiles);
    }
}

void CCMahLogic::OnBtnSpecfDF() {
    if (local_.picked.empty()) {
        PushMovingMsg("请选择要做的单放牌....");
    } else if (local_.picked.size() == 1) {
        hide({TableKey::kPickDrawnButton});
        submitPick(&CCMahLogic::SendSpecfDf);
    } else {
        PushMovingMsg("有且只有选择一张麻将子时才能做单放....");
    }
}

void CCMahLogic::OnBtnSpecfWall() {
    if (local_.picked.empty()) {
        PushMovingMsg("请选择要做的牌墙....");
    } else {
        // Unlike the hand and the drawn tile, the wall keeps its button, so further tiles can be
        // submitted after these.
        submitPick(&CCMahLogic::SendSpecfWall);
    }
}

void CCMahLogic::OnBtnSpecfReq() {
    // Both lists are emptied before asking. The pool is filled again when the table answers with a
    // new mode.
    local_.pool.clear();
    local_.picked.clear();
    SendSpecfReq();
}

void CCMahLogic::OnBtnSpecfEnd() {
    closeArranging();
    SendSpecfEnd();
}

// Requests.

void CCMahLogic::SendSpecfReq() {
    // Asking again and setting the wall belong to the playing step, while the hand and the drawn
    // tile can be sent only during the picking step. Ending is possible in both.
    if (isStep(GameStep::kPlayMah)) {
        request(msgSpecfReq{ownSeat()});
    }
}

void CCMahLogic::SendSpecfHand() {
    if (isStep(GameStep::kSpecfMah) && !local_.picked.empty()) {
        msgSpecfHand message{ownSeat()};
        message.tiles.assign(local_.picked);
        request(message);
    }
}

void CCMahLogic::SendSpecfDf() {
    if (isStep(GameStep::kSpecfMah) && !local_.picked.empty()) {
        request(msgSpecfDanFang{ownSeat(), local_.picked.front()});
    }
}

void CCMahLogic::SendSpecfWall() {
    if (isStep(GameStep::kPlayMah) && !local_.picked.empty()) {
        msgSpecfWall message;
        message.tiles.assign(local_.picked);
        request(message);
    }
}

void CCMahLogic::SendSpecfEnd() {
    if (isStep(GameStep::kPlayMah) || isStep(GameStep::kSpecfMah)) {
        request(msgSpecfEnd{ownSeat()});
    }
}

// Drawing.

void CCMahLogic::ShowToSpecfMahs() {
    if (!check()) {
        return;
    }
    TileList kinds;
    TJOKERDATA jokers;
    // Ordering is done on a local list, so the pool itself keeps its own order.
    somes_ones(local_.pool, kinds);
    getmd()->get_joker_data(jokers);
    getmr()->ordermahs(kinds, jokers);
    place(TableKey::kPalettePanel);
    ShowOutMahs(TableKey::kPalette, kinds);
}

void CCMahLogic::ShowSpecfMahs() {
    ShowHandMahs(TableKey::kPicked, local_.picked);
    // A picked tile is put back by playing it. No event enables a bare row.
    if (auto* row = dynamic_cast<HandMahUI*>(GetCfgGui(TableKey::kPicked))) {
        row->SetEnableOut(true);
    }
}

void CCMahLogic::HideToSpecfUIs() {
    hide({TableKey::kPalettePanel, TableKey::kPalette, TableKey::kPicked});
}

void CCMahLogic::HideSpecfUIs() {
    hide({TableKey::kPickHandButton, TableKey::kPickDrawnButton, TableKey::kPickEndButton});
}

void CCMahLogic::HideSpecfWallUIs() {
    hide({TableKey::kPickAgainButton, TableKey::kPickWallButton, TableKey::kPickEndButton});
}

void CCMahLogic::closeArranging() {
    HideToSpecfUIs();
    HideSpecfUIs();
    HideSpecfWallUIs();
    // Must follow HideSpecfWallUIs, which hides this same button. It comes back only in the
    // playing step, the one in which SendSpecfReq sends anything.
    SetRender(TableKey::kPickAgainButton, isStep(GameStep::kPlayMah));
}
