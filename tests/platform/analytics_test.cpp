/*
 * Checks which analytics events reach the device, and when. A collector gathers clicks and times,
 * and the fixture's device records the calls it makes, while a manual clock and a scripted
 * calendar supply the time. Calling start again without a close plays the part of a program that
 * was cut off; what the new collector still knows comes from stored values.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/format.h"
#include "bridge/sys_func.h"
#include "platform/analytics/data_collect.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/bridge/test_device.h"

namespace {

using Texts = std::vector<std::string>;

class Analytics : public testing::Test {
protected:
    // The TalkingData events since the last look, as "name:pairs".
    Texts events() {
        Texts texts;
        for (const auto calls = device.callsOf("onEventTalkingData"); seen < calls.size(); ++seen) {
            texts.push_back(std::get<std::string>(calls[seen][0]) + ":" + std::get<std::string>(calls[seen][1]));
        }
        return texts;
    }

    std::string lastText(const char* method) const {
        return std::get<std::string>(device.callsOf(method).back().back());
    }

    void start() {
        // A new object drops everything held in memory, as a restart would.
        collector = CDataCollect("id", "vq");
        collector.onAppStart("id", "vq", "", "25", "");
    }

    void click(const char* button, int times) {
        for (int count = 0; count < times; ++count) {
            collector.pushDatas_Range("hall", "tap", "2/5/10", button);
        }
    }

    void setTime(int hour, int minute) {
        device.answerWith("GetCurCalendar", java::IntArray{2026, 5, 4, hour, minute, 0});
        // The clock moves only 30 seconds while the calendar may jump by minutes, so the two must
        // not be confused when a duration is checked.
        clock.advanceSeconds(30);
    }

    ManualClock clock;
    TestDevice device;
    CDataCollect collector{"id", "vq"};
    size_t seen = 0;
};

TEST_F(Analytics, TurnsGamesIntoLevels) {
    // Up to 200 games the level is half their number, rounded down: 199 gives 99. One game above
    // 189000 and a negative number both give 0.
    for (const auto& [games, level] :
         {std::pair{0, 0}, {199, 99}, {200, 100}, {500, 200}, {189000, 1000}, {189001, 0}, {-5, 0}}) {
        collector.onPlayerInfo(0, "ann", '1', 3, 4, games);
        EXPECT_EQ(lastText("onPlayerAccountTalkingData"), formatText("3.4;%d;3;ann;1", level));
    }
    collector.onCustomNumberEveVQ("1", "event", "9", {{"userName", "own"}, {"empty", ""}});
    collector.onCustomTimesEveVQ("2", "event", {});
    // Type and id come from the last player reported. A name passed by the caller wins over the
    // player's own, and the empty field is left out.
    EXPECT_EQ(lastText("onEventMapVQData"), "userId,4;userName,own;userType,3;value,9");
}

TEST_F(Analytics, SplitsLongEventsAndDropsLongerOnes) {
    TKSwitch::Fields fields;
    // 21 fields are too many and the first call sends nothing. Without u there are 20, sent as two
    // events of ten; j ends the first and k begins the second. Empty values are omitted.
    for (char key = 'a'; key <= 'u'; ++key) {
        fields[{key}] = key == 'j' || key == 'k' ? "1" : "";
    }
    collector.pushDatas("e", fields);
    fields.erase("u");
    collector.pushDatas("e", fields);
    EXPECT_EQ(events(), (Texts{"e:j,1", "e:k,1"}));
}

TEST_F(Analytics, ReportsClicksInBucketsAtTheClose) {
    start();
    click("a", 2);
    click("b", 7);
    click("c", 11);
    collector.onAppClose();
    collector.onAppClose();
    // A bucket includes its upper bound, so two clicks count as <2. The second close has nothing
    // left to send.
    EXPECT_EQ(events(), (Texts{"hall:tap,a<2", "hall:tap,b5-10", "hall:tap,c>10"}));
}

TEST_F(Analytics, SendsKeptEventsOnlyAfterAnAbnormalEnd) {
    start();
    click("a", 1);
    // Without a network the close keeps the event instead of sending it.
    device.setNetwork(false);
    collector.onAppClose();
    start();
    EXPECT_EQ(events(), Texts());
    // The scene is saved but no close follows, so the next start reports an abnormal end and then
    // sends the kept event.
    collector.SaveScene("table");
    start();
    EXPECT_EQ(events(), (Texts{"异常统计:程序异常退出,场景_table", "hall:tap,a<2"}));
    start();
    // Again no close came before, but the kept event is gone and only the report remains.
    EXPECT_EQ(events().size(), 1U);
}

TEST_F(Analytics, AStartKeepsTheMarkOfTheFirstGame) {
    start();
    EXPECT_EQ(SysFunc::LoadIntData(stored::kFirstGame), 1);
    SysFunc::SaveIntData(stored::kFirstGame, 2);
    start();
    EXPECT_EQ(SysFunc::LoadIntData(stored::kFirstGame), 2);
}

TEST_F(Analytics, TimesTablesAndGames) {
    TGAMEDATA game;
    game.groups.emplace_back().name = "low";
    CGameData::shareGameData()->SetGameData(game);
    CGameData::shareGameData()->SetCurrentGroupID(0);
    collector.SaveScene("t");
    collector.SaveSceneLoadingTimes();
    // Reaches the table time of 200 seconds. The repeated start below does not report it twice.
    clock.advanceSeconds(200);
    collector.SendGameStart();
    collector.SendGameStart();
    collector.SendOneGameTimes();
    collector.SetMyPlayerIsTouKe();
    clock.advanceSeconds(101);
    collector.SendOneGameTimes();
    collector.SendGameOver();
    // The game took 101 seconds, within 100-200. The last time runs from the loading of the scene:
    // 200 + 101 = 301, just over 300.
    EXPECT_EQ(events(), (Texts{"t:成桌时间,low:200", "t:一局游戏时间,100-200", "t:怒退时间,low:>300"}));
}

TEST_F(Analytics, TheDaysPlayTimeStartsAgainAtMidnight) {
    setTime(23, 0);
    start();
    collector.onUpdate();
    setTime(23, 10);
    collector.onUpdate();
    collector.onAppClose();
    // Ten minutes by the calendar, although the clock advanced far less.
    EXPECT_EQ(SysFunc::LoadIntData("TDKEY_DAY_DURATION"), 600);
    setTime(23, 59);
    collector.onUpdate();
    setTime(0, 2);
    collector.onUpdate();
    collector.onAppClose();
    // Only the two minutes after midnight count; the earlier 600 seconds belong to the day before.
    EXPECT_EQ(SysFunc::LoadIntData("TDKEY_DAY_DURATION"), 120);
}

}  // namespace
