/*
 * Checks replays from recording to storage. One test plays a hosted hand, joins the blocks sent to
 * a player and compares the loaded steps with the messages that player got live. The others build
 * a CGameSave directly to fix its stored bytes, to show that damaged input is refused without
 * changing the replay, and to check the flags. InitFuPan must run before the hand starts, and
 * SendFuPan after it ends.
 */
#include <gtest/gtest.h>

#include "support/common/hex.h"
#include "support/table/hosted_table.h"
#include "table/game/game_logic.h"
#include "table/replay/game_save.h"

namespace {

// SaveToStream changes capacity to the length written, and the condition runs before substr, so
// the cut uses the new value. A failed save gives an empty string.
std::string saved(CGameSave& replay, uint32_t capacity = 1 << 16) {
    std::string bytes(capacity, '\0');
    return replay.SaveToStream(bytes.data(), capacity) ? bytes.substr(0, capacity) : "";
}

bool load(CGameSave& replay, const std::string& bytes) {
    return replay.LoadFromStream(bytes.data(), bytes.size());
}

// What a client puts together from the head and the four blocks.
std::string receivedReplay(const Inbox& inbox) {
    std::string bytes;
    for (uint16_t id = TableMsg::kFpBody0; id <= TableMsg::kFpBody3; ++id) {
        // Relies on the four block ids being consecutive and on the blocks being joined in that
        // order.
        bytes += inbox.bodies(id).at(0);
    }
    return bytes.substr(0, inbox.last<msgFpHead>().length);
}

// The messages of the replay that were for this user.
std::vector<Inbox::Message> seenBy(const CGameSave& replay, const IUser& user) {
    std::vector<Inbox::Message> messages;
    for (size_t index = 0; const FP_STEP* step = replay.SnapStep(index); ++index) {
        // User id 0 marks a step meant for everybody; other steps count only if they carry this
        // user's combined id.
        if (step->userId == 0 || step->userId == user.combinedId()) {
            messages.push_back({step->type, step->bytes});
        }
    }
    return messages;
}

TEST(Replay, ARecordedHandReachesItsPlayerAndLoadsCompressedOrNot) {
    HostedTable table;
    table.inbox(1).clear();
    table.game().InitFuPan();
    table.pressStart();
    table.awaitResult();
    // Copied before SendFuPan, which adds the head and blocks of the replay to the same inbox.
    const std::vector<Inbox::Message> live = table.inbox(1).messages;
    table.game().SendFuPan(0);

    CGameSave replay;
    ASSERT_TRUE(load(replay, receivedReplay(table.inbox(1))));
    EXPECT_EQ(replay.GetIId(), currentSeconds());
    EXPECT_EQ(replay.GetFileInfo().ownerNumberId, table.player(1)->getNumberID());
    EXPECT_EQ(replay.GetFileInfo().gameStep, replay.GetFileInfo().stepCount);

    const std::vector<Inbox::Message> recorded = seenBy(replay, *table.player(1));
    const uint16_t kOpening[] = {2, 3, 4, 5, 4, 5, 6, 6, 10};
    // Has to stop the test on a mismatch, because the comparisons below index recorded and walk it
    // backwards without checking its end. The replay holds nine opening messages ahead of the live
    // ones.
    ASSERT_EQ(recorded.size(), std::size(kOpening) + live.size());
    for (size_t index = 0; index < std::size(kOpening); ++index) {
        EXPECT_EQ(recorded[index].id, kOpening[index]);
    }
    EXPECT_TRUE(std::equal(live.rbegin(), live.rend(), recorded.rbegin()));

    replay.GetFileInfo().compressed = 0;
    CGameSave plain;
    ASSERT_TRUE(load(plain, saved(replay)));
    EXPECT_TRUE(seenBy(plain, *table.player(1)) == recorded);
}

TEST(Replay, TheStoredFormIsFixed) {
    ManualClock clock;
    CGameSave replay;
    FP_FILEINFO_V1& info = replay.GetFileInfo();
    info.compressed = 0;
    info.texts[2] = "c";
    info.playerCount = 1;
    info.playerFields = FP_FILEINFO_V1::kLastByte;
    // Only the fields chosen by playerFields are stored between the first byte and the last: 07,
    // the name as 01 6e, then 09. The pair {1, 2} is left out.
    info.players[0] = {.firstByte = 7, .name = "n", .firstPair = {1, 2}, .lastByte = 9};
    replay.PushBackStep(539, "", 0, 0);
    clock.advanceSeconds(3);
    // A step is stored as type, user id, seconds, length and bytes: 540 is 1c 02, the user's low
    // half 2 comes before its high half 1, and the time is 3 because of the clock's advance.
    replay.PushBackStep(540, "\1", 1, 0x100000002);

    std::string bytes = saved(replay);
    // Writes the id into the finished bytes in two halves, 0xAA at offset 12 and 0xBB at offset
    // 52.
    ASSERT_TRUE(GameSave_SetIId(bytes.data(), bytes.size(), 0xAA000000BB));
    EXPECT_EQ(toSpacedHex(bytes),
              "fb 56 00 03 00 00 00 00 48 00 00 00 aa 00 00 00 "        // identity, info length, id high
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "        // owner
              "00 00 01 63 00 00 00 00 "                                // texts and the short value
              "00 00 00 00 00 00 00 00 00 00 00 00 bb 00 00 00 "        // values, id low
              "00 01 04 07 01 6e 09 "                                   // flags, players
              "02 00 00 00 00 00 00 00 54 00 00 00 "                    // steps, game step, data offset
              "25 00 00 00 00 25 00 00 00 "                             // sizes
              "1b 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // the two steps
              "1c 02 02 00 00 00 01 00 00 00 03 00 00 00 01 00 00 00 01");
    EXPECT_EQ(saved(replay, bytes.size() - 1), "");
}

TEST(Replay, DamageIsRefusedAndSpoilsNothing) {
    CGameSave replay;
    const std::string sound = saved(replay);
    ASSERT_TRUE(load(replay, sound));

    // The sizes fill the last nine bytes before the data: four for the raw size, one flag, four
    // for the stored size. Six back from the data is thus the raw size's top byte, and ff there
    // claims almost 4 GiB.
    const size_t rawSizeHighByte = replay.GetFileInfo().dataOffset - 6;
    EXPECT_FALSE(load(replay, std::string(sound).replace(rawSizeHighByte, 1, "\xff")));
    // Offset 34 follows 32 bytes of ids and owner and two empty texts, so it holds the length of
    // texts[2], here raised from 0 to 31.
    const std::string longText = std::string(sound).replace(34, 1, '\x1f' + std::string(31, 'x'));
    for (const std::string& damaged : {longText, sound.substr(0, sound.size() - 1), "?" + sound.substr(1)}) {
        std::string stamped = damaged;
        EXPECT_FALSE(GameSave_SetIId(stamped.data(), stamped.size(), 1));
        EXPECT_EQ(stamped, damaged);
        EXPECT_FALSE(load(replay, damaged));
    }
    EXPECT_EQ(saved(replay), sound);
}

TEST(Replay, TheTwoFlagsShareTheirDigits) {
    CGameSave replay;
    EXPECT_TRUE(replay.SetFlag(CGameSave::kLongFlag, 123));
    EXPECT_EQ(replay.GetFileInfo().flags, "00123");
    EXPECT_TRUE(replay.SetFlag(CGameSave::kShortFlag, 7));
    EXPECT_FALSE(replay.SetFlag(CGameSave::kLongFlag, 100000));
    // The short flag's 7 lands in the thousands of the long one and the earlier 123 is gone; the
    // refused 100000, which needs six digits, changed nothing.
    EXPECT_EQ(replay.GetFlag(CGameSave::kLongFlag), 7000u);
    EXPECT_EQ(replay.GetFlag(CGameSave::kShortFlag), 7u);
}

}  // namespace
