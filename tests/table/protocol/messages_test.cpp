/*
 * Pins down the bytes that table messages travel as. Most tests hand a record and its expected
 * body in spaced hex to expectBody, which encodes the record, decodes the body again and tries
 * each shorter body. The last two tests work at the limits of lists and texts, where a count or
 * length one too high has to be refused. Numbers travel low byte first and texts follow a one-byte
 * length, so "hi" reads 02 68 69.
 */
#include <gtest/gtest.h>

#include "base/charset.h"
#include "support/common/hex.h"
#include "table/protocol/framework_messages.h"
#include "table/protocol/mahjong_messages.h"
#include "table/protocol/variant_messages.h"

namespace {

template <TableMessage Record>
bool decodes(const std::string& body) {
    return decodeMessage<Record>(body.data(), body.size()).has_value();
}

// The record gives this body, the body reads back as the record, and no shorter body is accepted.
template <TableMessage Record>
void expectBody(const Record& record, const std::string& hex) {
    SCOPED_TRACE(Record::kMessageId);
    EXPECT_EQ(toSpacedHex(encodeMessage(record).value().view()), hex);

    const std::string body = fromSpacedHex(hex);
    const Record copy = decodeMessage<Record>(body.data(), body.size()).value();
    // Compares all bytes of the two records, so room that the body doesn't carry must come back
    // from decoding just as it stands in the original.
    EXPECT_EQ(toSpacedHex({recordBytes(copy), sizeof copy}), toSpacedHex({recordBytes(record), sizeof record}));
    for (size_t length = 0; length < body.size(); ++length) {
        EXPECT_FALSE(decodes<Record>(body.substr(0, length))) << length;
    }
}

// Starts with a space so that it can be appended to other hex: zeros(2) gives " 00 00".
std::string zeros(size_t count) {
    return " " + toSpacedHex(std::string(count, '\0'));
}

TEST(Messages, FrameworkTextsTravelAsStrings) {
    // The fixed part takes 19 bytes, four 4-byte numbers and three single bytes without padding;
    // the two empty texts add a zero length each, which makes 21.
    expectBody(msgMessageBox{}, "00" + zeros(20));
    expectBody(msgMessageBox{1, 2, 3, 4, 5, 6, -1, {'T'}, {'h', 'i'}},
               "01 00 00 00 02 00 00 00 03 04 05 06 00 00 00 ff ff ff ff 01 54 02 68 69");
    expectBody(msgPlayerLeave{1, 1000}, "01 00 00 00 e8 03 00 00 00");
    expectBody(msgPlayerItem{2, {38, 37}, {2, 70}}, "02 02 26 25 02 02 46");
    expectBody(msgVideoLoginData{{'a'}, 8906, {'7'}, {}, 4}, "01 61 ca 22 00 00 01 37 00 04 00 00 00");
    expectBody(msgPlayerData{.nickName = {'N'}, .sex = '1', .seat = 1, .ipName = {'P'}, .anonymous = 1},
               "00" + zeros(7) + " 01 4e 00 31" + zeros(92) + " 01" + zeros(9) + " 01 50" + zeros(18) + " 01");
}

TEST(Messages, MahjongListsTravelWithoutTheirSpareRoom) {
    msgPlayerMah open{.seat = 1};
    open.hand.assign({0x11, 0x12});
    expectBody(open, "01 00 02 11 12 00");
    // The drawn tile travels only while hasDrawn is set: the body first ends with the flag 00,
    // then with 01 53.
    open.hasDrawn = 1;
    open.drawn = 0x53;
    expectBody(open, "01 00 02 11 12 01 53");

    msgPlayerBack back{.handCount = 10, .drawnCount = 1};
    back.melds.assign({{.held = {0x72, 0x72, 0x72, 0x72}, .kind = MeldKind::kConcealedKong}});
    expectBody(back, "00 01 04 ff 04 72 72 72 72 00 0a 01");

    const TCOMB chow{{0x11, 0x12, 0x13}, {0x11, 0x12, 0x13}, {0x12}, 0, MeldKind::kChow};
    expectBody(msgAction{1, toMessageMeld(chow)}, "01 01 00 03 11 12 13 01 12");
    EXPECT_TRUE(fromMessageMeld(toMessageMeld(chow)) == chow);

    msgHuEx winners;
    winners.winners.assign({0, 1});
    expectBody(winners, "02 00 01");

    msgTurnData turn{.justPlayed = 0x19, .whoPlay = 1};
    turn.states.assign({2, 3});
    expectBody(turn, "02 02 03 00 19 00 00 00 00 01");

    msgFanCnt fans{.seat = 1};
    // Each entry takes three bytes, two for the first number and one for the second: 1001 is
    // 0x3e9, so e9 03, then 88 as 58.
    fans.assign({{1001, 88}, {5, 2}});
    expectBody(fans, "01 02 e9 03 58 05 00 02");

    expectBody(msgPower{1, Power::kDiscard | Power::kWin}, "01 12 00 00 00");
    expectBody(msgPanData{.baseScore = 100}, "00" + zeros(18) + " 64 00 00 00");
    expectBody(msgEndResult{}, "00");
}

TEST(Messages, VariantRecordsKeepTheirLayout) {
    // The two inner lists travel interleaved, 3 5 then 7 6, and their unused room travels too, so
    // the body stays at 66 bytes.
    expectBody(msgCpgIdx{1, 2, {3, 7}, {5, 6}}, "01 02 03 05 07 06" + zeros(60));
    expectBody(msgMission{2, 3, 0x42, 2, 0}, "02 03 42 02 00 00");
    expectBody(msgTypeScore{.version = {'1'}, .baseScore = 1000, .chatOn = 1},
               "01 31 00 00 e8 03" + zeros(6) + " 00 01 00 00");
}

TEST(Messages, AListOrTextBeyondItsFieldIsRefused) {
    // Long enough for the largest counts tried below, so a refusal comes from the field's limit
    // and not from a lack of input.
    const std::string filler(600, '\1');
    EXPECT_TRUE(decodes<msgAction>(fromSpacedHex("00 01 00 15") + filler));
    EXPECT_FALSE(decodes<msgAction>(fromSpacedHex("00 01 00 16") + filler));
    EXPECT_TRUE(decodes<msgPlayerBack>(fromSpacedHex("00 09") + filler));
    EXPECT_FALSE(decodes<msgPlayerBack>(fromSpacedHex("00 0a") + filler));
    EXPECT_TRUE(decodes<msgSpecfWall>(fromSpacedHex("9f") + filler));
    EXPECT_FALSE(decodes<msgSpecfWall>(fromSpacedHex("a0") + filler));
    EXPECT_FALSE(decodes<msgCpgIdx>(fromSpacedHex("00 20") + filler));
    // The eight zeros fill the two 4-byte numbers, which puts 0x40, a length of 64, in front of
    // the text.
    EXPECT_FALSE(decodes<msgPlayerLeave>(std::string(8, '\0') + '\x40' + filler));
}

TEST(Messages, ALongHintIsCutBetweenCharactersAndFitsBesideAFullTitle) {
    // The single-byte x puts the two-byte GB2312 characters at odd offsets: 126 of them end at
    // byte 253, and one more would need 255 where 254 fit.
    std::string text = "x";
    for (int count = 0; count < 2000; ++count) {
        text += "胡";
    }
    msgMessageBox box = makeSystemHint(text, 0, BoxMethod::kTip);
    EXPECT_EQ(gb2312ToUtf8(box.text), text.substr(0, 1 + 126 * 3));

    std::fill_n(box.title, 63, 'T');
    box.setText(std::string(255, 'x'));
    EXPECT_TRUE(encodeMessage(box));
    box.text[254] = 'x';
    EXPECT_FALSE(encodeMessage(box));
}

}  // namespace
