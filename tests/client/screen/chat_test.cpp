/*
 * Drives the table's chat from both ends: taps and send calls on one side, incoming chat lines and
 * table boxes on the other. What the player sends is checked as packets when offline and as
 * request text when online; what arrives is checked in the bubbles, the history and the hint
 * texts. Time passes only through the step calls, so the waits in a test decide which bubbles,
 * hints and sending limits are still in force.
 */
#include <gtest/gtest.h>

#include "base/charset.h"
#include "support/client/table_stage.h"
#include "support/engine/sound_capture.h"

namespace {

class TableChat : public testing::Test, public TableStage {
protected:
    void TearDown() override { EXPECT_EQ(unknownKeys, std::set<std::string>{}); }

    // Delivers a line as if it came from the network: the sender's id is split into its two halves
    // and the text turned into GB2312, which the handler takes.
    void hear(UserId sender, const std::string& text, uint8_t channel = ChatChannel::kPublic) {
        table().OnPacketChatMsg(channel, 0, brandIdOf(sender), numberIdOf(sender), utf8ToGb2312(text).c_str());
    }

    // The pause between the taps gives the panel time to open before its tab is touched.
    void openChatTab(const std::string& tab) {
        tapWidget("KW_BTN_CHAT");
        stepSeconds(0.5);
        tapWidget("KW_CHAT_PANEL_BTN_" + tab);
    }
};

TEST_F(TableChat, APhraseOfflineIsSpokenAndShownForAWhile) {
    openOffline();
    SoundCapture sounds;
    openChatTab("COMMON");
    tapWidget("KW_CHAT_COMMON_1");

    ASSERT_EQ(sent(TableMsg::kTalkMsg).size(), 1U);
    EXPECT_EQ(sent(TableMsg::kTalkMsg)[0].as<msgTalkMsg>().phrase, 1);
    ASSERT_EQ(sent(TableMsg::kMessageBox).size(), 1U);
    EXPECT_EQ(gb2312ToUtf8(sent(TableMsg::kMessageBox)[0].as<msgMessageBox>().text), "快点吧！");
    EXPECT_EQ(sounds.count("Sounds/Talk."), 1);
    EXPECT_FALSE(isShown("KW_GUI_CHAT_BACK"));
    EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_1"), "快点吧！");
    // The bubble's back follows the width of its text, with 60 to spare.
    EXPECT_EQ(widget("KW_CHAT_BUBBLE_BACK_1")->GetGuiW(), widget("KW_TEXT_CHAT_BUBBLE_1")->GetGuiW() + 60);

    stepSeconds(4);
    EXPECT_TRUE(isShown("KW_CHAT_BUBBLE_BACK_1"));
    // Gone by 6.5 seconds in all, though still there after 4.
    stepSeconds(2.5);
    EXPECT_FALSE(isShown("KW_CHAT_BUBBLE_BACK_1"));
    EXPECT_FALSE(isShown("KW_TEXT_CHAT_BUBBLE_1"));
}

TEST_F(TableChat, PhrasesAreListedByIndexWithTheirShortTexts) {
    // Out of order on purpose, and written before the table opens. The panel sorts by indexid and
    // prefers ShortText, so the third phrase shows as its short form.
    writeFile("TalkList.xml", R"(<talks><talklist indexid="5" Text="五"/><talklist indexid="1" Text="一"/>
                                        <talklist indexid="3" Text="三三三" ShortText="三"/></talks>)");
    openOnline();
    std::string listed;
    for (const char* item : {"KW_CHAT_COMMON_0", "KW_CHAT_COMMON_1", "KW_CHAT_COMMON_2"}) {
        listed += textOf(item + std::string("/KW_CHAT_TEXT"));
    }
    EXPECT_EQ(listed, "一三五");
    // The argument is a position in the sorted list, not an indexid: 1 means the phrase with index
    // 3, which is sent in its full text, and position 3 is past the end.
    EXPECT_TRUE(table().SendTalk(0, 1));
    EXPECT_FALSE(table().SendTalk(0, 3));
    EXPECT_EQ(takeRequests(), "Chat(1,0.0,三三三)");
}

TEST_F(TableChat, ThePhrasesAreThoseOfTheFileAsItIsNow) {
    const char* const two = R"(<talks><talklist indexid="2" Text="二"/><talklist indexid="1" Text="一"/></talks>)";
    // The same file comes twice in a row, then changed, empty and cut short. A file that cannot be
    // parsed gives no phrases rather than the previous ones, and a good one after it is read
    // again.
    const struct {
        const char* file;
        const char* phrases;
    } kCases[] = {
        {two, "一,二,"},  {two, "一,二,"}, {R"(<talks><talklist indexid="1" Text="壹"/></talks>)", "壹,"},
        {"<talks/>", ""}, {two, "一,二,"}, {"<talks><talklist", ""},
        {two, "一,二,"},
    };
    for (const auto& [file, phrases] : kCases) {
        writeFile("TalkList.xml", file);
        // A second reading of an unchanged file must neither double the list nor lose it.
        for (int reading = 0; reading < 2; ++reading) {
            std::string texts;
            for (const uiFramework::Talk& phrase : uiFramework::readPhrases()) {
                texts += phrase.text + ",";
            }
            EXPECT_EQ(texts, phrases) << file;
        }
    }
}

TEST_F(TableChat, ALineGoesIntoTheHistoryAndCanBeSentAgainFromThere) {
    openOnline();
    hear(kOpponent, "好牌");
    hear(kOpponent, "悄悄话", ChatChannel::kPrivate);
    hear(makeUserId(9, 9), "路过");
    EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_0"), "好牌");
    // The private line and the one from a user who is not at the table leave no trace.
    EXPECT_EQ(table().GetPanelCount("KW_CHAT_HISTORY_PANEL"), 1);
    EXPECT_EQ(textOf("KW_CHAT_HISTORY_1/KW_CHAT_TEXT"), "对手说:好牌");

    openChatTab("HISTORY");
    EXPECT_FALSE(isShown("KW_CROP_CHAT_COMMON"));
    // The tap copies the line into the edit box, without the speaker's name, and sending it
    // empties the box.
    tapWidget("KW_CHAT_HISTORY_1");
    tapWidget("KW_CHAT_PANEL_BTN_SEND");
    EXPECT_EQ(takeRequests(), "Chat(1,0.0,好牌)");
    EXPECT_EQ(textOf("KW_EDIT_CHAT"), "");

    // With a partner set, the line goes out on channel 0 with that user's id in place of 0.0.
    table().ResetChatTo(kOpponent);
    table().SendChat(0, "私聊");
    EXPECT_EQ(takeRequests(), "Chat(0,7.502,私聊)");
}

TEST_F(TableChat, AnEmotionTravelsAsItsCodeAndShowsAsAPicture) {
    openOnline();
    openChatTab("EMOTION");
    tapWidget("KW_CHAT_EMOTION_7");
    EXPECT_EQ(takeRequests(), "Chat(1,0.0,[/7e])");

    // Only a line that is exactly one emotion code becomes a picture. Too many digits, text before
    // it or a space after it leave it as plain text.
    for (const char* text : {"[/123e]", "看[/7e]", "[/7e] "}) {
        hear(kOpponent, text);
        EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_0"), text);
    }
    hear(kOpponent, "[/7e]");
    EXPECT_TRUE(isShown("KW_EMOTION_CHAT_BUBBLE_0"));
    EXPECT_EQ(widget("KW_EMOTION_CHAT_BUBBLE_0")->GetAniFrameFocus(), 7);
    // The text bubble left by the lines above has to make way for the picture.
    EXPECT_FALSE(isShown("KW_CHAT_BUBBLE_BACK_0"));
    EXPECT_FALSE(isShown("KW_TEXT_CHAT_BUBBLE_0"));
}

TEST_F(TableChat, FiveLinesPassInTenSecondsAndNoneThatIsTooLong) {
    openOnline();
    for (int line = 1; line <= 6; ++line) {
        // Lines pass at seconds 0 to 4, and the sixth, at second 5, is refused.
        EXPECT_EQ(table().SendChat(0, "a"), line <= 5);
        stepSeconds(1);
    }
    stepSeconds(3.5);
    // At 9.5 seconds the line of second 0 still counts. At 10.1 it has dropped out and one more
    // may pass, which also shows that refused lines are not counted.
    EXPECT_FALSE(table().SendChat(0, "a"));
    stepSeconds(0.6);
    takeRequests();
    EXPECT_TRUE(table().SendChat(0, "b"));
    // Five lines are within the ten seconds again, yet the notice speaks of the length.
    EXPECT_FALSE(table().SendChat(0, std::string(256, 'c')));
    EXPECT_EQ(takeRequests(), "Chat(1,0.0,b)");
    EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_1"), "【系统提示】您输入的聊天信息太长了!");
}

TEST_F(TableChat, HintsComeFromTheLobbyAndNeverFromOtherUsers) {
    openOnline();
    msgPlayerData watcher = userData(makeUserId(7, 600), 0, "看客");
    watcher.state = UserState::kWatching;
    seat(watcher);
    hear(userOf(watcher), "HINT|假的");
    hear(kOpponent, "MLSH|x");
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "");
    EXPECT_EQ(textOf("KW_TEXT_CHAT_BUBBLE_0"), "MLSH|x");

    // The parts are divided by a double bar. The unknown tag shows nothing, and the second hint
    // waits until the first has had its time.
    hear(kNoUser, "WHAT|c||HINT|a||SYST|b");
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "a");
    stepSeconds(6.5);
    EXPECT_EQ(textOf("KW_TEXT_DIALOG_HINT"), "b");
    // True means that the line has the form of a tagged message, even if the tag is unknown.
    EXPECT_TRUE(table().ParseChatMsgToHint("WHAT|c"));
    EXPECT_FALSE(table().ParseChatMsgToHint("plain"));
}

TEST_F(TableChat, ATableBoxIsShownInTheFirstWayThatItNames) {
    openOnline();
    feed(makeSystemHint("甲", 0, BoxMethod::kTip | 8));
    feed(makeSystemHint("乙", 0, BoxMethod::kDialog | BoxMethod::kTip));
    // Both boxes carry kTip as well, but the other flag in each takes precedence, so no tip
    // appears.
    EXPECT_FALSE(isShown("KW_TIPS_BACK"));
    EXPECT_TRUE(textOf("KW_TEXT_DIALOG_HINT").ends_with("乙"));
    feed(makeSystemHint("丙", 0, BoxMethod::kTip));
    EXPECT_TRUE(textOf("KW_TIP_INFO").ends_with("丙"));
}

}  // namespace
