/*
 * Drives the ranking page of CRank against a scripted web server and reads the result back from
 * the widgets. Opening the page asks for six places in one request; a ranking button then asks for
 * two lists, one per scope, and shows the total scope first. Replies come either through the
 * server or straight into the parse methods, which lets a test check their return values. Parsed
 * rows collect in the module's two lists, so the later checks of a test depend on the calls before
 * them.
 */
#include "lobby/services/web/rank.h"

#include "web_module_test.h"

namespace {

// Total comes before region for each ranking, the same order as the two numbers in a reply field:
// "12,3" gives total 12 and region 3. The DJ pair is filled from the field "rlt".
const char* const kPlaces[] = {"KW_RANKNUM_TOTAL_ZC",  "KW_RANKNUM_REGION_ZC", "KW_RANKNUM_TOTAL_JS",
                               "KW_RANKNUM_REGION_JS", "KW_RANKNUM_TOTAL_DJ",  "KW_RANKNUM_REGION_DJ"};

class LobbyRank : public WebModuleTest<CRank> {
protected:
    LobbyRank() {
        stage.writeTemplates(itemTemplate(
            "DRankPanel", labels("KW_TEXT_RANK_DESCRIBE KW_TEXT_RANK_IDX KW_TEXT_PLAYER_INFO KW_TEXT_INFO_NUM") +
                              panels("KW_BTN_ZAN")));
        open(labels(std::string(kPlaces[0]) + " " + kPlaces[1] + " " + kPlaces[2] + " " + kPlaces[3] + " " +
                    kPlaces[4] + " " + kPlaces[5]) +
             panels("KW_RANK_GROUP_TOTAL_PANEL KW_RANK_GROUP_INFO_PANEL KW_RANK_LOGO") +
             elements("Panel", "KW_TOTAL_RANK_PANEL KW_REGION_RANK_PANEL", R"(Size="300,300")"));
        data.GetSelfData().numid = 1000;
    }

    std::string places() {
        std::string shownPlaces;
        for (const char* place : kPlaces) {
            shownPlaces += (shownPlaces.empty() ? "" : "|") + text(place);
        }
        return shownPlaces;
    }

    // Item 0 is the heading row and has a description where the other rows have their index, so
    // the first label read depends on the index.
    std::string item(int index, const char* scope = "TOTAL") {
        const std::string key = formatText("KW_%s_RANK_%d/", scope, index);
        return text(key + (index == 0 ? "KW_TEXT_RANK_DESCRIBE" : "KW_TEXT_RANK_IDX")) + " " +
               text(key + "KW_TEXT_PLAYER_INFO") + " " + text(key + "KW_TEXT_INFO_NUM");
    }
};

TEST_F(LobbyRank, ThePlacesPageShowsSixPlaces) {
    web.answerOnce("/index.php", R"({"code":0,"data":{"zc":"12,3","js":"0,7","rlt":"5,0"}})");
    module->OnInit();
    EXPECT_EQ(places(), "获取中|获取中|获取中|获取中|获取中|获取中");
    EXPECT_TRUE(shown("KW_RANK_GROUP_TOTAL_PANEL") && !shown("KW_RANK_GROUP_INFO_PANEL"));
    ASSERT_TRUE(awaitReplies());
    // This request carries u=123, while the list requests below carry the numid 1000 set by the
    // fixture.
    EXPECT_EQ(takeRequest("/index.php").query, "r=user&u=123&gameId=301&areaId=1");
    // A place of 0 means not ranked: "0,7" gives the unranked text for the total and No 7 for the
    // region.
    EXPECT_EQ(places(), "No 12|No 3|未进入排名|No 7|No 5|未进入排名");

    // One reply has a field with a single number, one has a code other than 0, one is no JSON. A
    // fault in one field keeps all six places back, not just its own pair.
    for (const char* reply : {R"({"code":0,"data":{"zc":"1,2","js":"3","rlt":"5,0"}})",
                              R"({"code":4,"data":{"zc":"1,2","js":"3,4","rlt":"5,6"}})", "<html>"}) {
        // OnInit puts the waiting text back first, so places left from the good reply cannot hide
        // a failure.
        module->OnInit();
        module->ParseTotalRank(reply, 0);
        EXPECT_EQ(places(), "获取中|获取中|获取中|获取中|获取中|获取中") << reply;
    }
    run(3);
}

TEST_F(LobbyRank, ARankingOpensBothScopesAndFillsItsLists) {
    module->OnUICommand("KW_BTN_JS_INFO", Command::kButtonClick, 1, 0);
    EXPECT_EQ(frame("KW_RANK_LOGO"), 1);
    EXPECT_TRUE(shown("KW_RANK_GROUP_INFO_PANEL") && !shown("KW_RANK_GROUP_TOTAL_PANEL"));
    EXPECT_TRUE(shown("KW_TOTAL_RANK_PANEL") && !shown("KW_REGION_RANK_PANEL"));
    ASSERT_TRUE(awaitReplies(2));
    const std::vector<WebRequest> sent = web.requestsTo("/index.php");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].query, "r=rank&type=js&local=0&gameId=301&areaId=1&u=1000");
    EXPECT_EQ(sent[1].query, "r=rank&type=js&local=1&gameId=301&areaId=1&u=1000");

    // The first element is the heading: "m" is the description, "r" the name, "s" the score, "t"
    // the ranking and "l" the scope. The scope is numbered the other way round from the query: "l"
    // is 1 for the total, which was asked for with local=0.
    const std::string total = R"({"code":0,"data":[{"r":"小明","s":"88","m":"本周积分","t":"js","l":"1"},
        {"name":"张晓峰","s":"120","z":"1","numid":"7"},{"name":"Lucky7","s":"99"}]})";
    EXPECT_TRUE(module->ParseSubRank(total.c_str(), 0));
    EXPECT_EQ(item(0), "本周积分 小明 88");
    EXPECT_EQ(item(1), "1 张晓峰 120");
    EXPECT_EQ(item(2), "2 Lucky7 99");
    // Row 1 has "z" set to 1, so its button is grey and takes no taps; row 2 has no "z" and can be
    // tapped.
    EXPECT_TRUE(stage.widget("KW_TOTAL_RANK_1/KW_BTN_ZAN")->IsGray());
    EXPECT_FALSE(stage.widget("KW_TOTAL_RANK_1/KW_BTN_ZAN")->IsCapture());
    EXPECT_FALSE(stage.widget("KW_TOTAL_RANK_2/KW_BTN_ZAN")->IsGray());
    EXPECT_TRUE(stage.widget("KW_TOTAL_RANK_2/KW_BTN_ZAN")->IsCapture());
    EXPECT_EQ(module->totalList()[1].numid, "7");

    EXPECT_TRUE(module->ParseSubRank(total.c_str(), 0));
    // A second reply is appended: 3 entries and 3 more give 6, headings included.
    EXPECT_EQ(module->totalList().size(), 6U);
    // The open ranking is js, so a zc reply is refused and stores nothing; the region list holds
    // just 2 entries after the next call.
    EXPECT_FALSE(module->ParseSubRank(R"({"code":0,"data":[{"t":"zc","l":"0"},{"name":"x"}]})", 0));
    // A code other than 0 still stores the rows and returns true, but draws nothing.
    EXPECT_TRUE(module->ParseSubRank(R"({"code":3,"data":[{"t":"js","l":"0"},{"name":"区"}]})", 0));
    EXPECT_EQ(module->regionList().size(), 2U);
    EXPECT_EQ(bus.GetPanelCount("KW_REGION_RANK_PANEL"), 0);
    EXPECT_TRUE(module->ParseSubRank(R"({"code":0,"data":[{"t":"js","l":"0"},{"name":"区"}]})", 0));
    // The two stored entries and two new ones make items 0 to 3, so item 3 is the second 区; it has
    // no score, hence the blank at the end.
    EXPECT_EQ(item(3, "REGION"), "3 区 ");
    EXPECT_TRUE(module->ParseSubRank(R"({"code":0,"data":[{"t":"xx","l":"0"}]})", 0));
    EXPECT_FALSE(module->ParseSubRank("[]", 0));

    module->OnUICommand("KW_BTN_RANK_REGION", Command::kRadioClick, 1, 0);
    EXPECT_TRUE(shown("KW_REGION_RANK_PANEL") && !shown("KW_TOTAL_RANK_PANEL"));
    // Without a ranking the call returns 1; a started request returns 0 and is waited for below.
    EXPECT_EQ(module->ObtainSubRank(CRank::RANK_NONE, CRank::SCOPE_TOTAL), 1);
    EXPECT_EQ(module->ObtainSubRank(CRank::RANK_ZC, CRank::SCOPE_REGION), 0);
    awaitReplies();
}

}  // namespace
