// Recording a real hand, and its stored form.
#include <gtest/gtest.h>

#include "support/table/hosted_table.h"
#include "table/replay/game_save.h"

namespace {

template <typename Block>
std::string blockSent(const Inbox& inbox) {
    return inbox.bodies(Block::kMessageId).at(0);
}

// Plays one hand with recording on and returns the stored replay as seat 1 receives it. InitFuPan
// has to come before the play, and the four blocks are joined in order and cut to the length given
// in the head.
std::string recordedHand() {
    HostedTable table;
    table.game().InitFuPan();
    table.play({.hands = {"EEESSSWWWNNNRR"}});
    table.move<msgHu>(0);
    table.game().SendFuPan(0);
    const Inbox& inbox = table.inbox(1);
    const std::string blocks = blockSent<msgFpBody0>(inbox) + blockSent<msgFpBody1>(inbox) +
                               blockSent<msgFpBody2>(inbox) + blockSent<msgFpBody3>(inbox);
    return blocks.substr(0, inbox.last<msgFpHead>().length);
}

bool load(CGameSave& replay, const std::string& stored) {
    return replay.LoadFromStream(stored.data(), static_cast<uint32_t>(stored.size()));
}

// SaveToStream takes the capacity in length and puts the number of bytes written there, which is
// where the buffer is cut.
std::string save(CGameSave& replay) {
    std::string stored(1 << 16, '\0');
    auto length = static_cast<uint32_t>(stored.size());
    EXPECT_TRUE(replay.SaveToStream(stored.data(), length));
    return stored.substr(0, length);
}

// Puts the recorded steps into an Inbox, so that its lookups by message type work on a replay.
// SnapStep returns null past the last step, which ends the loop.
Inbox stepsOf(const CGameSave& replay) {
    Inbox steps;
    for (size_t index = 0; const FP_STEP* step = replay.SnapStep(index); ++index) {
        steps.add(step->type, step->bytes.data(), step->bytes.size());
    }
    return steps;
}

TEST(RecordedHand, SavesAndLoadsCompressedOrNot) {
    const std::string compressed = recordedHand();
    CGameSave replay;
    ASSERT_TRUE(load(replay, compressed));
    EXPECT_EQ(replay.GetFileInfo().ownerNumberId, 2);
    EXPECT_GT(replay.GetIId(), 1000000);
    EXPECT_EQ(stepsOf(replay).ids().front(), TableMsg::kTableData);
    EXPECT_EQ(+stepsOf(replay).last<msgResult>().changes[0], 150000);

    // The flag decides how the next save stores the steps, so the same replay now comes out
    // uncompressed.
    replay.GetFileInfo().compressed = 0;
    const std::string plain = save(replay);
    EXPECT_GT(plain.size(), compressed.size());
    CGameSave again;
    ASSERT_TRUE(load(again, plain));
    EXPECT_TRUE(stepsOf(again).messages == stepsOf(replay).messages);
}

TEST(RecordedHand, AnEmptyOneSavesAndADamagedOneIsRefused) {
    CGameSave empty;
    EXPECT_TRUE(load(empty, save(empty)));

    const std::string stored = recordedHand();
    CGameSave replay;
    // Covers each cut from the empty string to one byte short of the whole, all on the same replay
    // object.
    for (size_t length = 0; length < stored.size(); ++length) {
        EXPECT_FALSE(load(replay, stored.substr(0, length))) << length;
    }
    // Whichever size or count this inflates, loading must stay within bounds.
    for (size_t position = 0; position < 100; ++position) {
        // Starts from a fresh copy each time, so that one byte at most differs from the sound
        // recording.
        std::string damaged = stored;
        damaged[position] = '\xff';
        EXPECT_NO_THROW(load(replay, damaged)) << position;
    }
}

}  // namespace
