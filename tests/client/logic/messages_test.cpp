// What the logic shows for a table's messages, and what it answers.
#include "client/logic/playing.h"
#include "support/engine/sound_capture.h"

namespace {

using TableMessages = PlayedTable;

TEST_F(TableMessages, EachPowerHasItsButtonAndItsRequest) {
    struct Case {
        int32_t power;
        std::string button;
        uint16_t request;
    };
    // A ready power picks its request by the first flag that applies: T or C decides even when P
    // is set too, and P counts only on its own.
    const Case kCases[] = {
        {Power::kPass, "CANCEL", TableMsg::kCancel},
        {Power::kWin, "HU", TableMsg::kHu},
        {Power::kDouble, "ADDFAN", TableMsg::kAddFan},
        {Power::kReadyT | Power::kReadyP, "WAIT", TableMsg::kTWait},
        {Power::kReadyC | Power::kReadyP, "WAIT", TableMsg::kCWait},
        {Power::kReadyP, "WAIT", TableMsg::kPWait},
    };
    joinRunningHand("1133557799ESW");
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.request);
        // The discard power is added in every case and must not bring a button of its own.
        feed(msgPower{0, each.power | Power::kDiscard});
        step();
        EXPECT_EQ(shownActions(), Texts{each.button});
        // Emptied here so that the single packet expected after the tap can only come from that
        // tap.
        packets.clear();

        // A finger that rests on the button and slides off the screen previews nothing and asks for nothing.
        const std::string playable = playableTiles();
        Rect box;
        widget("KW_ACT_BTN_" + each.button)->GetWorldRectInScale(box);
        press(box.left + box.width() / 2, box.top + box.height() / 2);
        step();
        EXPECT_EQ(playableTiles(), playable);
        lift(-10, -10);
        step();
        EXPECT_EQ(shownActions(), Texts{each.button});
        EXPECT_EQ(playableTiles(), playable);
        EXPECT_TRUE(packets.empty());

        tapWidget("KW_ACT_BTN_" + each.button);
        ASSERT_EQ(packets.size(), 1U);
        EXPECT_EQ(packets[0].id, each.request);
        // The panel closes with the request itself; no answer has been fed yet.
        EXPECT_FALSE(isShown("KW_ACT_PANEL"));
    }

    // The first message leaves the own seat with nothing but the discard, and the win granted next
    // belongs to seat 1. The handlers are then called directly, past the hidden buttons, to show
    // that they check the power themselves.
    feed(msgPower{0, Power::kDiscard});
    feed(msgPower{1, Power::kWin});
    EXPECT_FALSE(isShown("KW_ACT_PANEL"));
    packets.clear();
    logic().OnBtnHuClick();
    logic().OnBtnAddFanClick();
    logic().OnBtnWaitClick();
    EXPECT_TRUE(packets.empty());
}

TEST_F(TableMessages, LimitsAndAPreviewGreyOutTiles) {
    joinRunningHand("1133557799ESW");
    msgPlayLmts limits;
    // Each entry blocks one copy: one of the two 1s stays playable, the second E finds no further
    // tile, and N is not in the hand.
    limits.tiles.assign(tiles("1EEN"));
    feed(limits);
    EXPECT_EQ(playableTiles(), "133557799SW");

    // The preview leaves only the hand's own part of the chow playable, one 3 and one 5, since the
    // 4 is the claimed tile. Leaving it brings back the limits from before, not the full hand.
    logic().TestComb({tiles("345"), tiles("345"), tiles("4"), 1, MeldKind::kChow});
    EXPECT_EQ(playableTiles(), "35");
    logic().OnBtnChowLeave();
    EXPECT_EQ(playableTiles(), "133557799SW");
}

TEST_F(TableMessages, AnOwnWinWithThreeDoublingsIsCelebrated) {
    joinRunningHand("1133557799ESW");
    // Has to exist before the result is fed, or the sound would go uncounted.
    const SoundCapture sounds;
    feed(msgResult{.endType = WinType::kOwnDraw, .fanPoints = 8, .fanScore = 64, .addCount = 3, .changes = {64, -64}});
    EXPECT_TRUE(isShown("KW_END_PANEL"));
    // Three doublings make 2 * 2 * 2 = 8. The score of 64 in the message already includes that
    // factor, 8 points times 8, and is shown as it is.
    EXPECT_EQ(textOf("KW_END_EXP_FAN"), " * 加倍3次(8倍)");
    EXPECT_EQ(textOf("KW_END_FANCNT_HU"), "8");
    EXPECT_EQ(textOf("KW_END_FANCNT_TOTAL"), "64");
    EXPECT_EQ(sounds.count("Game.snd_EndWin"), 1);
    EXPECT_FALSE(isShown("KW_OUT_MAH_1"));
}

TEST_F(TableMessages, AMissionShowsItsTaskItsRewardAndWhoCompletedIt) {
    joinRunningHand("1133557799ESW");
    // A seat equal to kSeatCount names nobody, so no completion mark appears.
    feed(msgMission{.type = MissionType::kKong, .multiplier = 2, .tile = tile('G'), .seat = kSeatCount});
    EXPECT_EQ(textOf("KW_MISSION_DES"), "杠发财");
    EXPECT_EQ(textOf("KW_MISSION_DES_EX"), "乘三倍");
    EXPECT_EQ(shownAmong("KW_MISSION_", {"FINISH_LOGO", "OVER_UP", "OVER_DOWN"}), Texts{});

    // A multiplier and a tile far out of range must still give a readable text, and seat 1 sits at
    // the top.
    feed(msgMission{.type = MissionType::kDoubleTwice, .multiplier = 255, .tile = 253, .seat = 1, .done = 1});
    EXPECT_EQ(textOf("KW_MISSION_DES"), "加倍两次");
    EXPECT_EQ(textOf("KW_MISSION_DES_EX"), "乘三倍");
    EXPECT_EQ(shownAmong("KW_MISSION_", {"FINISH_LOGO", "OVER_UP", "OVER_DOWN"}), (Texts{"FINISH_LOGO", "OVER_UP"}));
}

TEST_F(TableMessages, OnlyClaimedDiscardsAreFadedHoweverOftenTheRowIsRedrawn) {
    joinRunningHand("1133557799ESW");
    for (const auto& [seat, discards] : {std::pair{0, "123456"}, std::pair{1, "ESWNRG"}}) {
        msgOutMah message{static_cast<uint8_t>(seat)};
        message.tiles.assign(tiles(discards));
        feed(message);
    }
    // Indices count within one seat's discards: index 1 of seat 0 is its 2, index 5 of seat 1 its
    // G. Index 200 and seat 2 do not exist and must change nothing.
    feed(msgCpgIdx{.seat = 0, .count = 2, .indices = {1, 200}});
    feed(msgCpgIdx{.seat = 1, .count = 1, .indices = {5}});
    feed(msgCpgIdx{.seat = 2, .count = 1});

    for (int redraw = 0; redraw < 3; ++redraw) {
        feed(msgRelinkEnter{});
        step();
        ASSERT_EQ(letters(discardRow().GetMahs()), "1E2S3W4N5R6G");
        TileList faded;
        // tileAt gives null past the last tile, which ends the loop.
        for (size_t position = 0; const MahUI* shown = discardRow().tileAt(position); ++position) {
            if (shown->GetAlpha() != 255) {
                faded.push_back(shown->GetMah().mah);
            }
        }
        EXPECT_EQ(notation(faded), "2G");
    }
}

TEST_F(TableMessages, AnEmptyKongAndImpossibleDiceAreDropped) {
    joinRunningHand("1133557799ESW");
    // A kong without tiles adds no meld, and a die showing 7 keeps the chip hidden.
    feed(msgAction{0, {.kind = MeldKind::kConcealedKong}});
    feed(msgAction{0, {.kind = MeldKind::kAddedKong}});
    msgThrowChip thrown;
    thrown.dice.assign({3, 7});
    feed(thrown);
    step();
    EXPECT_EQ(ownTiles().GetLastCombMah(), nullptr);
    EXPECT_FALSE(isShown("KW_CHIP_0"));
}

}  // namespace
