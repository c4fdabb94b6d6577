/*
 * Feeds scripted replies to the ranking panel and reads the rows, medals, colours and the player's
 * own line back from its widgets. One reply brings both the wins and the scores, so changing tabs
 * needs no second request. The score tab also places the player by a locally stored score, and
 * DealWithRank is called directly to test that step on small lists. The name masks used for the
 * rows are tested apart, without a panel.
 */
#include "lobby/services/web/velmora_rank.h"

#include "gui/config/controls/ui_text_ctrl.h"
#include "lobby/services/web/name_masks.h"
#include "platform/stored_values.h"
#include "support/web/feature_replies.h"
#include "web_module_test.h"

namespace {

class WebRank : public WebModuleTest<CVelmoraRank> {
protected:
    WebRank() {
        stage.writeTemplates(
            itemTemplate("DRankListPanel", labels("KW_NAME_TEXT KW_TIMES_TEXT") + panels("KW_GUI_TIME")));
        open(panels("KW_GUI_RANK_BACK KW_BTN_RANK KW_BTN_RANK_CLOSE KW_RANK_GUI_TIME") +
             labels("KW_BTN_RANKWIN_tips KW_BTN_RANKSOCRE_tips KW_RANK_NAME_TEXT KW_RANK_TIMES_TEXT") +
             elements("PushButton", "KW_BTN_RANKWIN KW_BTN_RANKSOCRE", R"(Res="Test.Frames" Size="40,40" Radio="1")") +
             elements("Panel", "KW_RANK_PANEL", R"(Size="300,300")"));
        stored::save("KW_DATA_CUR_RENAME", "小明");
        // Tests that store no other score rely on this one to place the player among the score
        // rows.
        stored::save("KW_DATA_CUR_SCORE", "60000");
    }

    // A failed assertion ends only this helper, not the calling test, so the caller's checks still
    // run after it.
    void openWith(const std::string& reply) {
        web.answerOnce("/mobile/rank", reply);
        click("KW_BTN_RANK");
        ASSERT_TRUE(awaitReplies());
    }

    // Drops the top byte, so that only the 24 colour bits are compared.
    DWORD colourOf(const std::string& key) { return stage.widget<uiTextCtrl>(key)->GetTextColor() & 0xFFFFFF; }

    // "name count medal" of a row; the medal as its frame, or "-" when hidden.
    std::string row(const std::string& item) {
        const std::string medal = item + "/KW_GUI_TIME";
        return text(item + "/KW_NAME_TEXT") + " " + text(item + "/KW_TIMES_TEXT") + " " +
               (shown(medal) ? std::to_string(frame(medal)) : "-");
    }
    std::string ownRow() {
        return text("KW_RANK_NAME_TEXT") + " " + text("KW_RANK_TIMES_TEXT") + " " +
               (shown("KW_RANK_GUI_TIME") ? std::to_string(frame("KW_RANK_GUI_TIME")) : "-");
    }
    void chooseScores() { module->OnUICommand("KW_BTN_RANKSOCRE", Command::kRadioClick, 1, 0); }
};

TEST_F(WebRank, OpeningAsksForBothListsAndShowsTodaysWins) {
    // The delay holds the reply back, so that the loading state can be checked before awaitReplies
    // lets it in.
    web.answer("/mobile/rank", WebReply{.body = kRankReply, .delay = std::chrono::milliseconds(50)});
    click("KW_BTN_RANK");
    EXPECT_EQ(colourOf("KW_BTN_RANKWIN_tips"), 0x09451CU);
    EXPECT_EQ(colourOf("KW_BTN_RANKSOCRE_tips"), 0x36694CU);
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_LOADING_TIP"), "加载中，请稍候....");
    EXPECT_TRUE(bus.GetCheck("KW_BTN_RANKWIN"));
    EXPECT_FALSE(bus.GetCheck("KW_BTN_RANKSOCRE"));
    ASSERT_TRUE(awaitReplies());
    EXPECT_EQ(takeRequest("/mobile/rank").query,
              "areaid=1&numid=1000&game=VelmoraMahjong&gameid=301&sign=aa9d7f96c5ef2aa914412333b939a38b");
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_TRUE(shown("KW_GUI_RANK_BACK"));
    // Medal frames count from 0, so the first place shows frame 0. The win rows are read from item
    // 1 on, whereas those of the score tab start at item 0.
    EXPECT_EQ(row("KW_RANK_COMMON1"), "**峰 31 0");
    EXPECT_EQ(row("KW_RANK_COMMON2"), "**cky7 28 1");
    EXPECT_EQ(row("KW_RANK_COMMON3"), "**雨 20 2");
    EXPECT_EQ(row("KW_RANK_COMMON4"), "**海 9 3");
    EXPECT_EQ(ownRow(), "小明 6 -");
}

TEST_F(WebRank, TheScoreTabPlacesThePlayerByTheStoredScore) {
    openWith(kRankReply);
    chooseScores();
    EXPECT_EQ(colourOf("KW_BTN_RANKWIN_tips"), 0x36694CU);
    EXPECT_EQ(colourOf("KW_BTN_RANKSOCRE_tips"), 0x09451CU);
    EXPECT_EQ(row("KW_RANK_COMMON0"), "张晓** 98000 0");
    EXPECT_EQ(row("KW_RANK_COMMON1"), "Lu**y7 76000 1");
    // 60000 falls between 76000 and 54000, which makes the player the third row with medal frame
    // 2; the own line below must show the same medal.
    EXPECT_EQ(row("KW_RANK_COMMON2"), "小明** 60000 2");
    EXPECT_EQ(row("KW_RANK_COMMON3"), "王小** 54000 3");
    EXPECT_EQ(bus.GetPanelCount("KW_RANK_PANEL"), 4);
    EXPECT_EQ(ownRow(), "小明 60000 2");

    module->OnUICommand("KW_BTN_RANKWIN", Command::kRadioClick, 1, 0);
    EXPECT_EQ(row("KW_RANK_COMMON1"), "**峰 31 0");
    module->OnUICommand("KW_BTN_RANK_CLOSE", Command::kMouseLButton, PressState::kDown, 0);
    EXPECT_FALSE(shown("KW_GUI_RANK_BACK"));
}

TEST_F(WebRank, PlacingComparesSixtyFourBitScoresAndKeepsEqualsAhead) {
    // Puts an entry of rank 0 ahead of the ranked rows, as DealWithRank expects it; that entry
    // does not appear in the results. The others become p1, p2 and so on, in falling order of
    // their counts.
    const auto rows = [](std::initializer_list<const char*> counts) {
        std::vector<RankInfo> list{{0, "self", "0"}};
        int32_t rank = 0;
        for (const char* count : counts) {
            list.push_back({++rank, formatText("p%d", rank), count});
        }
        return list;
    };
    // A stored 600 goes behind 900 and 700, which gives rank 3 at index 2 and moves the 500 to
    // rank 4. A stored 300 ties with the last row, stays behind it and so is not placed. In the
    // fourth case both scores exceed 2147483647; clamped to 32 signed bits they would tie, and the
    // player would be left out.
    struct Case {
        const char* stored;
        std::vector<RankInfo> list;
        std::string ranks;  // "name:rank" of the result
        // Index in the result, counted from 0, or -1 when the player is not placed.
        int own;
    } cases[] = {
        {"600", rows({"900", "700", "500", "300"}), "p1:1 p2:2 小明:3 p3:4 p4:5", 2},
        {"300", rows({"900", "700", "500", "300"}), "p1:1 p2:2 p3:3 p4:4", -1},
        {"700", rows({"900", "700", "500"}), "p1:1 p2:2 小明:3 p3:4", 2},
        {"3000000000", rows({"2999999999"}), "小明:1 p1:2", 0},
        {"none", rows({"10"}), "p1:1", -1},
    };
    for (const Case& c : cases) {
        stored::save("KW_DATA_CUR_SCORE", c.stored);
        std::vector<RankInfo> result;
        int own = -1;
        const int placed = module->DealWithRank(c.list, result, own);
        std::string ranks;
        for (const RankInfo& row : result) {
            ranks += (ranks.empty() ? "" : " ") + row.name + ":" + std::to_string(row.rank);
        }
        EXPECT_EQ(ranks, c.ranks) << c.stored;
        EXPECT_EQ(placed, c.own >= 0 ? 1 : 0) << c.stored;
        EXPECT_EQ(own, c.own) << c.stored;
    }
}

TEST_F(WebRank, BadRepliesHideTheLoadingAndLeaveThePanelClosed) {
    // The first reply is not JSON; the others have an empty myrank, none at all, and a text in its
    // place.
    for (const char* reply : {"<html>", R"({"code":1,"data":[[{"uid":"a","count":"1"}],[]],"myrank":[]})",
                              R"({"code":0,"data":[[],[]]})", R"({"code":0,"data":{"0":[1]},"myrank":"x"})"}) {
        openWith(reply);
        EXPECT_FALSE(shown("KW_LOADING_BACK")) << reply;
        EXPECT_FALSE(shown("KW_GUI_RANK_BACK")) << reply;
    }
}

TEST_F(WebRank, MissingRowsOfTheSecondListReadAsEmpty) {
    // Code 7 does not keep this reply from being shown. The second list is missing, so the scores
    // get entry 0 and one empty row for each of the two wins, 3 in all. The own rank of 2 comes
    // without a count, which reads as 0 with medal frame 1.
    openWith(R"({"code":7,"data":[[{"uid":"abcdef","count":"3"},{"uid":"xy","count":"2"}]],"myrank":[{"rank":2}]})");
    ASSERT_EQ(module->scoreList().size(), 3U);
    EXPECT_EQ(module->scoreList()[2].name, "");
    EXPECT_EQ(row("KW_RANK_COMMON1"), "**cdef 3 0");
    EXPECT_EQ(ownRow(), "小明 0 1");
}

TEST(NameMasks, CountCharactersNotBytes) {
    // The front mask puts two stars in place of the first two characters, even when the name is
    // shorter. The middle mask keeps two characters and stars the next two. The star string keeps
    // three letters or one Chinese character at each end, with one star for each character
    // between, so ten letters get four stars.
    struct Case {
        const char* name;
        const char* front;
        const char* middle;
        const char* stars;
    } cases[] = {
        {"abcdefghij", "**cdefghij", "ab**efghij", "abc****hij"},
        {"abcdefgh", "**cdefgh", "ab**efgh", "abc**fgh"},
        {"张三李四", "**李四", "张三**", "张**四"},
        {"张晓峰", "**峰", "张晓**", "张*峰"},
        {"小明", "**", "小明**", "小明"},
        {"abcdef", "**cdef", "ab**ef", "abcdef"},
        {"a", "**", "a", "a"},
        {"", "**", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maskNameFront(c.name), c.front) << c.name;
        EXPECT_EQ(maskNameMiddle(c.name), c.middle) << c.name;
        // The caller owns the returned array; unique_ptr<char[]> frees it with delete[].
        const std::unique_ptr<char[]> stars(toStarString(c.name));
        EXPECT_STREQ(stars.get(), c.stars) << c.name;
    }
    const std::string longName(70, 'x');
    EXPECT_EQ(maskNameFront(longName).size(), kLongestRankName);
    // Masked in full, this name would take 2 + 60 + 3 = 65 bytes. The last character does not fit
    // and is dropped whole, as cutting inside its three bytes would leave broken UTF-8.
    EXPECT_EQ(maskNameFront(std::string(62, 'x') + "张"), "**" + std::string(60, 'x'));
}

}  // namespace
