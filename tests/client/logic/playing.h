// What the tests of the client's logic share: a table on the shipped assets, read and played as a player would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "client/tiles/out_mah_ui.h"
#include "client/tiles/player_mah_ui.h"
#include "support/client/table_stage.h"
#include "support/common/hex.h"
#include "support/mahjong/notation.h"
#include "table/protocol/steps.h"

class PlayedTable : public testing::Test, public TableStage {
protected:
    explicit PlayedTable(bool tvMode = false, int width = 960, int height = 640) : TableStage(width, height, tvMode) {}

    using Texts = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(unknownKeys, std::set<std::string>{}); }

    CCMahLogicEx& logic() const { return *table().getmlx(); }
    PlayerMahUI& ownTiles() const { return *widget<PlayerMahUI>("KW_PLAYER_MAH_1"); }
    PlayerMahUI& opponentTiles() const { return *widget<PlayerMahUI>("KW_PLAYER_MAH_0"); }
    OutMahUI& discardRow() const { return *widget<OutMahUI>("KW_OUT_MAH_1"); }

    static std::string letters(const ShownTiles& shown) { return notation(CCMahLogic::MAHCS_MAHS(shown)); }

    // The own standing tiles that are not greyed out.
    std::string playableTiles() const {
        ShownTiles standing = ownTiles().GetStandMahs();
        std::erase_if(standing, [](const TMAH_C& each) { return each.disable != 0; });
        return letters(standing);
    }

    // Of the keys with that start and one of these ends, the ends of those that are shown.
    Texts shownAmong(const std::string& start, Texts ends) const {
        std::erase_if(ends, [&](const std::string& end) { return !isShown(start + end); });
        return ends;
    }
    Texts shownActions() const {
        return shownAmong("KW_ACT_BTN_", {"CANCEL", "CHOW", "PUNG", "KONG", "WAIT", "HU", "ADDFAN", "REPLACE"});
    }

    Texts sentBodies(uint16_t id) const {
        Texts bodies;
        for (const TablePacket& packet : sent(id)) {
            bodies.push_back(toSpacedHex(packet.body));
        }
        return bodies;
    }

    bool awaitPower(int32_t power) {
        const bool granted = runUntil([&] { return logic().HaveActionPower(power); }, 10);
        stepSeconds(0.3);
        return granted;
    }

    // The first tap raises a tile, the second plays it.
    void tapTwice(const MahUI& shown) {
        tapWidget(shown);
        stepSeconds(0.3);
        tapWidget(shown);
    }

    // An online table in the middle of a hand, with the own player on seat 0 holding these tiles.
    void joinRunningHand(std::string_view hand) {
        openOnline();
        feed(msgStartGame{});
        feed(msgGameStep{GameStep::kPlayMah});
        msgPlayerMah own;
        own.hand.assign(tiles(hand));
        feed(own);
        feed(msgPlayerBack{.seat = 1, .handCount = 13, .drawnCount = 1});
        feed(msgRelinkEnter{});
        step();
    }
};
