/*
 * Checks how shipped and downloaded data files reach the shared game data, and what a refused file
 * leaves behind. A test writes shipped files into a temporary assets folder or saves a packed
 * download with its digest, lets the file manager parse them, and reads the result from CGameData.
 * That object is one for the whole process, so it is reset before a test relies on it. A simulated
 * restart keeps the downloads, which is how a test sees what carries over to a later start. The
 * last test runs on the data files in the source folder instead.
 */
#include <gtest/gtest.h>

#include "base/charset.h"
#include "base/files.h"
#include "platform/files/file_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/bridge/test_device.h"
#include "support/common/log_capture.h"
#include "support/platform/packing.h"

namespace {

using Ids = CGameData::Ids;
using Texts = CGameData::Texts;

class DataFiles : public testing::Test {
protected:
    DataFiles() { data.Reset(); }

    // Plays a fresh start of the program: the game data is emptied, so whatever survives comes
    // from the device. Only the lobby data has to parse, since most tests here write no server
    // file and the other two results are not looked at.
    void start() {
        device.restart();
        data.Reset();
        EXPECT_TRUE(files.ParseLobbyData(kLobbyDataFile));
        files.ParseSRSData();
        files.ParseStorageData();
    }

    // Saves the bytes and records a fixed digest for them. A later HaveSameFile(name, "digest")
    // then tells whether that record still stands or was dropped because the file was refused.
    void download(const char* name, const std::string& bytes) {
        ASSERT_TRUE(files.SaveFile(name, bytes.data(), bytes.size()));
        files.SaveFileMD5(name, "digest");
    }

    // Sets the program's version to 1.0.2, against which the list's version attributes are
    // matched, and packs the text the way the parser expects it: GB2312 first, then deflated.
    bool deliverGameList(const std::string& text) {
        device.answerWith("GetInfoFormJava", std::string("1.0.2"));
        download(kGameListFile, deflated(utf8ToGb2312(text)));
        return files.ParseMobileGameList(kGameListFile);
    }

    // Has to stand before the device, which is built with this folder's path.
    TempFolder assets;
    TestDevice device{false, assets.path()};
    CGameData& data = *CGameData::shareGameData();
    CFileManager files;
};

// The first start fixes the channel at 25 and the store switch at F, and the second file cannot
// change either. The bank switch was absent from the first file, so the second may still set it,
// while the game id simply follows the latest file.
TEST_F(DataFiles, TheFirstChannelAndSwitchesOutlastLaterFiles) {
    assets.write("LobbyData.json", R"({"CHANNEL_TYPE": "25", "IS_OPEN_STORE": "F", "GAME_ID": "1"})");
    start();
    assets.write("LobbyData.json",
                 R"({"CHANNEL_TYPE": "30", "IS_OPEN_STORE": "T", "IS_OPEN_BANK": "T", "GAME_ID": "2"})");
    start();
    EXPECT_EQ(data.GetGameChannelType(), "25");
    EXPECT_FALSE(data.GetIsOpenStore());
    EXPECT_TRUE(data.GetIsOpenBank());
    EXPECT_EQ(data.GetGameID(), 2);
}

TEST_F(DataFiles, ADownloadHoldsOverTheShippedLobbyData) {
    EXPECT_FALSE(files.ParseLobbyData(kLobbyDataFile));
    assets.write("LobbyData.json", R"({"GAME_ID": "1"})");
    // The leading blanks make the unpacked text longer than 64 KiB although the download itself is
    // tiny, so unpacking must cope with output far larger than its input. Values of an unexpected
    // JSON type must do no harm: the version given as the number 7 reads as 0.
    download(kLobbyDataFile, deflated(std::string(70000, ' ') + R"({"GAME_ID": "2", "GAME_VERSION": 7,
        "GAME_TYPE": {}, "IS_NEW_UNIQUE": "F", "GAMEROOM2_CLIENT_VERSION": "9", "PRODUCTS_KEY": "shop"})"));
    start();
    EXPECT_EQ((Ids{data.GetGameID(), data.GetGameVersion(), data.GetRoomClientVersion("GameRoom2")}), (Ids{2, 0, 9}));
    EXPECT_TRUE(data.GetIsNewUnique());
    EXPECT_EQ(paymentSettings().productKey, "shop");
    EXPECT_TRUE(files.HaveSameFile(kLobbyDataFile, "digest"));
    EXPECT_FALSE(files.HaveSameFile(kLobbyDataFile, "other"));
}

TEST_F(DataFiles, ADamagedDownloadGivesWayAndIsFetchedAgain) {
    assets.write("LobbyData.json", R"({"GAME_ID": "1"})");
    // The five damaged forms are text that was not packed, a stream short of its last byte, an
    // array where an object belongs, 5000 nested brackets, and a sound object followed by 64 MiB
    // of blanks. The last is valid JSON, so its size alone can rule it out.
    const std::string text = R"({"GAME_ID": "2"})";
    const std::string whole = deflated(text);
    for (const std::string& damaged : {text, whole.substr(0, whole.size() - 1), deflated("[1]"),
                                       deflated(std::string(5000, '[')), deflated(text + std::string(64 << 20, ' '))}) {
        download(kLobbyDataFile, damaged);
        start();
        EXPECT_EQ(data.GetGameID(), 1);
        // With the digest forgotten, the file no longer counts as present and will be fetched
        // again.
        EXPECT_FALSE(files.HaveSameFile(kLobbyDataFile, "digest"));
    }
}

TEST_F(DataFiles, NamesStayInsideTheWritableFolder) {
    const std::string outside = device.dataFolder().path() + "x";
    EXPECT_FALSE(files.SaveFile("../x", "1", 1));
    EXPECT_FALSE(files.SaveFile(outside, "1", 1));
    EXPECT_FALSE(readFile(outside));
    // Puts a real file outside, so that the load below is refused for its name and not for want of
    // a file.
    device.dataFolder().write("x", "1");
    EXPECT_FALSE(files.LoadFile("../x"));

    // The lobby names its files, in GB2312: a refused name is logged cut short, between characters.
    const LogCapture log;
    // The three-byte start makes the limit fall inside a two-byte character: 3 + 2 * 126 = 255
    // bytes fit, and one more character would end at 257.
    std::string name = "../";
    while (name.size() < 2 * kLoggedTextBytes) {
        name += "\xCE\xC4";  // 文
    }
    EXPECT_FALSE(files.SaveFile(name, "1", 1));
    // Past the three bytes of "../", 126 characters of two bytes fit.
    EXPECT_TRUE(log.contains("\"" + name.substr(0, kLoggedTextBytes - 1) + "\"\n")) << log.text();
}

TEST_F(DataFiles, StoredServersServeOneStart) {
    // The server "half" has no port and must not turn up in the lists expected below.
    assets.write("SrsData.xml", R"(<e key="SocketRouteServer"><server ip="shipped" port="1"/><server ip="half"/></e>
        <e key="AREA_ID" value="3"/><e key="AREA_TYPE_ID" value="4"/><e key="LOBBY_VERSION" value="v"/>
        <e key="KEYWORD" value="word"/>)");
    // Parses without resetting the game data, so the lists below also show that a parse replaces
    // the servers of the one before.
    const auto serversAtStart = [this] {
        std::vector<TSRSDATA> servers;
        EXPECT_TRUE(files.ParseSRSData());
        data.GetSRSDatas(servers);
        return servers;
    };
    const TSRSDATA kept = {"kept", "2"};
    const TSRSDATA shipped = {"shipped", "1"};

    stored::saveServer(0, kept);
    EXPECT_EQ(serversAtStart(), (std::vector{kept, shipped}));
    // Saved again because the start above used it up. With a stored area beside it, the stored
    // server stands alone; without one, the shipped server followed it.
    stored::saveServer(0, kept);
    stored::save("AREA_ID", "30");
    EXPECT_EQ(serversAtStart(), std::vector{kept});
    EXPECT_EQ(data.GetDefAreaID(), 30);
    // Nothing is stored any more, so both the server and the area fall back to the shipped file.
    EXPECT_EQ(serversAtStart(), std::vector{shipped});
    EXPECT_EQ(data.GetDefAreaID(), 3);
}

TEST_F(DataFiles, ReadsSceneDataAndComplainsOfIncompleteAreas) {
    EXPECT_FALSE(files.ParseSceneData());
    // Gaps are deliberate: a group without a kind gets 1, an empty player type gives 2, and the
    // two bank numbers are gathered from separate elements. In RES_NAME the comma splits a value
    // in two and the element without a value adds nothing.
    assets.write("SceneData.xml", R"(<e key="IS_MAINGROUP"><g groupid="4"/></e><e key="PLAYERTYPE"/>
        <e key="RES_NAME"><r value="a,b"/><r/><r value="c"/></e><e key="IS_HIDESIGN"><s hideSign="x"/></e>
        <e key="BANKINFO"><b minimum="5"/><b fineTuneNumber="6"/></e>
        <e key="EXTRA_AREA_INFO"><a AreaID="7" AreaKey="k" HintText="h"/><a AreaID="8" HintText="h"/></e>)");
    ASSERT_TRUE(files.ParseSceneData());
    EXPECT_EQ(data.GetResNames(), (Texts{"a", "b", "c"}));
    EXPECT_TRUE(data.GetLocalHideSign().empty());
    // The area without a key is still listed, with index 102, although it also causes the message
    // box checked below.
    EXPECT_EQ((Ids{data.GetLocalGroupInfos().at(0).kind, data.GetPlayerType(), data.GetBankMinimumNumber(),
                   data.GetBankFineTuneNumber(), data.GetExtraAreaInfos().at(1).index}),
              (Ids{1, 2, 5, 6, 102}));
    ASSERT_EQ(device.boxes().size(), 1U);
    EXPECT_EQ(device.boxes()[0].text, "添加平台错误:没有AreaKey");
}

TEST_F(DataFiles, ReadsTheGameListOfThisVersion) {
    stored::saveServer(0, {"current", "1"});
    // Version 0.0.0 suits any program, and # separates several versions. The 1.0.1 site is
    // therefore passed over and the 1.0.1#1.0.2 site is taken. The first game matches through its
    // 0.0.0, so the later game loses even though it names 1.0.2 exactly.
    ASSERT_TRUE(deliverGameList(R"(<?xml version="1.0" encoding="gb2312"?><list>
        <srs version="1.0.2"/><srs version="0.0.0"><server ip="next" port="2"/></srs>
        <site version="1.0.1"><group groupid="99"/></site>
        <site version="1.0.1#1.0.2">
          <group groupid="1" groupname="初级场"><ext key="minscore" value="1"/><ext key="minscore" value="2"/></group>
          <group groupid="1"/></site>
        <game version="1.0.0#0.0.0" caption="二人麻将">
          <ext key="bankcomroom" value="vault"/><ext key="bankid" value="50"/>
          <ext key="acturl_0" value="u"/><ext key="actname_0" value="活动"/><ext key="acttime_0" value="t"/>
          <ext key="acturl_1" value="u"/><ext key="actname_1" value="n"/>
          <room id="7" roomid="70" group="1" roomname="一号房"/><room id="8" roomid="80" group="1"/>
          <room id="9" group="2"><ext key="matchid" value="5"/><ext key="matchprize" value="金牌##银牌"/></room></game>
        <game version="1.0.2" caption="late"/></list>)"));
    // The listed server goes into the slot after the one already stored instead of replacing it.
    EXPECT_EQ((Texts{stored::load("SRS_DATA_IP_0"), stored::load("SRS_DATA_IP_1")}), (Texts{"current", "next"}));
    const TGAMEDATA& game = data.GetGameData();
    // Two groups share the id 1 and both are kept; the rooms go to the first of them. Of a
    // repeated key the last value holds, hence "2" for minscore.
    ASSERT_EQ(game.groups.size(), 2U);
    EXPECT_EQ((Texts{game.caption, game.groups[0].name, game.groups[0].rules.at("minscore"), game.rooms.at(0).name}),
              (Texts{"二人麻将", "初级场", "2", "一号房"}));
    EXPECT_EQ(game.groups[0].roomAppIds, (Ids{7, 8}));
    EXPECT_TRUE(game.groups[1].roomAppIds.empty());
    // Room 9 names group 2, which the list does not have.
    EXPECT_EQ(data.GetGroupIDByRoomAppID(9), -1);

    // Online counts are set by roomid (70 and 80), while the groups hold the rooms' id (7 and 8).
    // The group's count is the sum, 3 + 4 = 7.
    data.SetRoomOnlineCount(70, 3);
    data.SetRoomOnlineCount(80, 4);
    EXPECT_EQ(data.GetGroupOnlineCount(1), 7);
    Texts prizes;
    data.GetMatchPrizeInfo(5, prizes);
    // Splitting at # keeps the empty place between two marks, so a prize's position in the list
    // still gives its rank.
    EXPECT_EQ(prizes, (Texts{"金牌", "", "银牌"}));
    EXPECT_EQ(data.GetMatchYuYueDelay(5), -1);
    std::string bank;
    data.GetComRoom(50, bank);
    EXPECT_EQ(bank, "vault");
    TACTIVITYDATA activity;
    // Activity 1 has no acttime, so it is not offered.
    EXPECT_FALSE(data.GetActivityInfo(1, activity));
    ASSERT_TRUE(data.GetActivityInfo(0, activity));
    EXPECT_STREQ(activity.name, "活动");
}

// Both lists return false, so the result alone does not tell them apart. The first is well formed
// but lacks parts: its game id 6 is applied and its digest stays. The second leaves its game
// element open: the digest is dropped and id 6 remains.
TEST_F(DataFiles, AnIncompleteGameListIsAppliedAndADamagedOneIsNot) {
    EXPECT_FALSE(deliverGameList(R"(<list><game version="0.0.0" gameid="6"/></list>)"));
    EXPECT_TRUE(files.HaveSameFile(kGameListFile, "digest"));
    EXPECT_FALSE(deliverGameList(R"(<list><game version="0.0.0" gameid="7"></list>)"));
    EXPECT_FALSE(files.HaveSameFile(kGameListFile, "digest"));
    EXPECT_EQ(data.GetGameData().gameId, 6);
}

TEST(ShippedDataFiles, OfferTheOfflineTableAndNameNoServer) {
    const TestDevice device(false, sourceFolder() + "assets/data/");
    CGameData& data = *CGameData::shareGameData();
    data.Reset();
    CFileManager files;
    // The chain stops at the first file that fails to parse, and the checks below need all four.
    EXPECT_TRUE(files.ParseLobbyData(kLobbyDataFile) && files.ParseSRSData() && files.ParseSceneData() &&
                files.ParseSDKConfigData());
    EXPECT_TRUE(data.GetIsOpenHelp());
    EXPECT_EQ(data.GetSRSDataCnt(), 0);
    EXPECT_EQ(data.GetLocalGroupInfos().at(0).kind, TGROUPDATA::kOfflineGroup);
    EXPECT_EQ(data.GetLocalGroupInfos().at(0).caption, "单机游戏");
}

}  // namespace
