/*
 * Tests the prop panel, the wording of expiry times and the portrait chooser. A list request names
 * a catalogue file and a package; the package is fetched when it is new or its file does not read,
 * then unpacked, and the catalogue is joined with what the player owns. The Props fixture runs
 * this whole path against a scripted web service and a lobby server. The Faces fixture puts the
 * catalogue on disk and hands the owned portraits to the module itself, so it needs no login.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/format.h"
#include "engine/files/file_system.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/props/face_manager.h"
#include "lobby/services/props/prop_times.h"
#include "lobby/services/props/prop_ui.h"
#include "module_test.h"
#include "platform/files/file_manager.h"
#include "platform/http/http_manager.h"
#include "support/engine/stage.h"
#include "support/lobby/lobby_server.h"
#include "support/platform/packing.h"
#include "support/web/scripted_web.h"

namespace {

constexpr const char* kListPath = "/v1/asset/prop/list";
constexpr const char* kUsePath = "/v1/asset/prop/consume";
constexpr const char* kPackagePath = "/pkg/v3.zip";
constexpr int64_t kDay = 86400;

// Read in binary mode so that picture bytes are not changed. A file that cannot be opened gives an
// empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class Props : public ModuleTest<CPropUI>, public CLobbyListener30, public ISceneListener {
protected:
    Props() {
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(R"("web.platformApiUrl": ")" + web.root() + R"(/")");
        data.setOpen(Feature::kProp, true);
        data.SetGameID(30114);
        data.SetDefAreaID(30);
        // The template describes one item of the panel. Each prop shown is built from it, and its
        // parts are then found under the prop's own key, as in KW_PROP_12/KW_PROP_TITLE.
        stage.writeTemplates(R"(<DUI Type="DProp"><GUI Type="Gui" Size="380,120">)" +
                             labels("KW_PROP_NUM_TEXT KW_PROP_TITLE KW_PROP_DESCRIPTION KW_PROP_BTN_TEXT") +
                             panels("KW_PROP_NUM_BACK") +
                             elements("TextCtrl", "KW_PROP_TIME", R"(Size="200,20" Render="0")") +
                             elements("Gui", "KW_PROP_PICTURE", R"(Res="Test.Frames")") +
                             elements("Button", "KW_PROP_BTN", R"(Res="Test.Frames")") + "</GUI></DUI>");
        open(panels("KW_PROP_PANEL_BACK") +
             elements("Panel", "KW_PROP_PANEL", R"(Size="800,400" Vertical="1" DisX="400" DisY="130")"));
        HttpManager::sharedHttpManager()->SetListener(this);
        const std::string picture = writePng(device.dataFolder().path() + "picture.png", 8, 8, {200, 40, 40, 255});
        web.answer("/pic/12.png", WebReply{.body = fileBytes(picture), .contentType = "image/png"});
        // These replies stay in force for repeated requests, so the number of requests tells
        // whether something was fetched again. A test may replace one by answering the same path
        // anew.
        web.answer(kPackagePath,
                   WebReply{.body = zipped({{"props.xml", catalogue()}}), .contentType = "application/zip"});
        answerList("props.xml");
    }
    // The HTTP manager, the lobby manager and its lobby are shared and outlive the fixture, so
    // they must let go of it while its members still exist.
    ~Props() override {
        HttpManager::sharedHttpManager()->SetListener(nullptr);
        lobby.CancelLinkSRS();
        lobby.SetLobbyListener30(nullptr);
        manager.Reset();
    }

    // The four props differ in propstype, which decides the button: 12 can be used, 40 can be
    // combined, 31 and 52 have none. Only 12 has a picture. Its script mixes good and bad parts: b
    // has no equals sign and c=2=3 has two, so a and d alone are kept.
    std::string catalogue() const {
        const std::string picture = web.root() + "/pic/12.png";
        return R"(<prop id="12" propstype="30001" name="记牌器" descp="看清每一张牌" pic=")" + picture +
               R"(" script="a=1;b;c=2=3;d=4"/><prop id="31" propstype="80001" name="奖券"/>)"
               R"(<prop id="40" propstype="60001" name="碎片"/><prop id="52" propstype="10001" name="新衣"/>)";
    }

    // The file name says which file inside the package is the catalogue, and the url is where the
    // package is fetched.
    void answerList(const std::string& fileName) {
        web.answer(kListPath, R"({"code":0,"data":{"filename":")" + fileName + R"(","url":")" + web.root() +
                                  kPackagePath + R"("}})");
    }

    void logIn() {
        LobbyWorld& world = server.world;
        world.player.areaId = 30;
        world.player.numId = 5005;
        world.props = {
            {.id = 12, .count = 3}, {.id = 31, .count = 1}, {.id = 40}, {.id = 52, .count = 1, .endTime = 1767225600}};
        // The 31 seconds are slack: the test may run that long before the text drops from 7 to 6
        // hours. Prop 40 gets no count and prop 52 an end time that is midnight UTC, 08:00 in the
        // test's zone.
        world.timedProps = {{.id = 12, .expiry = static_cast<uint32_t>(currentSeconds() + 5 * kDay + 7 * 3600 + 31)}};
        server_wire::useSettings(R"("web.platformApiUrl": ")" + web.root() + R"(/")");
        data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
        lobby.SetLobbyListener30(this);
        manager.Login("tester", "password", 1, LOGIN_BY_USER_ID, "");
        ASSERT_TRUE(server.serveUntil([&] { return lobby.GetLoginState() == LoginState::kLoggedIn; }));
    }

    // Until the list shows every prop and no transfer is left.
    bool settle(size_t props = 4) {
        // Both conditions are needed, because all the props can be on show while a picture is
        // still being fetched. The lobby is served and frames are run while waiting, since counts
        // come from the one and transfers finish in the other.
        return server.serveUntil([&] { return module->shownProps().size() == props && module->transfers() == 0; },
                                 [&] { run(); });
    }

    std::string item(uint32_t id, const char* child) { return text(formatText("KW_PROP_%u/%s", id, child)); }
    bool itemShows(uint32_t id, const char* child) { return shown(formatText("KW_PROP_%u/%s", id, child)); }

    ScriptedWeb web;
    LobbyServer server;
    CLobbyManager& manager = *CLobbyManager::shareLobbyManager();
    CLobby30& lobby = *manager.GetLobby();

private:
    void OnRespLinkStates(const CLobby30* link, int16_t state) override { manager.OnRespLinkStates(link, state); }
    void OnRespPlayerData(int flag, const std::string& text, const TLOBBYPLAYERDATA& player) override {
        manager.OnRespPlayerData(flag, text, player);
    }
    // The counts go straight to the module, which joins them with the catalogue.
    void OnRespPlayerPropsData(int flag, const TPROPSDATA& props) override {
        module->OnRespPlayerPropsData(flag, props);
    }
    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        module->OnRespHttpResult(kind, status, text);
    }
};

TEST_F(Props, ThePackageShowsTheOwnPropsWithTheirActionsAndTimes) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(module->ShowPropPancel(TRUE));
    // The cover is up as soon as the panel is opened, before any reply can have been handled.
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_LOADING_TIP"), "正在获取道具列表中,请稍等");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    const WebRequest list = web.requestsTo(kListPath).front();
    EXPECT_EQ(list.method, "GET");
    EXPECT_EQ(list.field("areaid"), "30");
    EXPECT_TRUE(list.hasField("_signature"));

    EXPECT_EQ(item(12, "KW_PROP_NUM_TEXT"), "3");
    EXPECT_TRUE(itemShows(12, "KW_PROP_NUM_BACK"));
    EXPECT_TRUE(itemShows(12, "KW_PROP_BTN"));
    EXPECT_EQ(item(12, "KW_PROP_BTN_TEXT"), "使用");
    EXPECT_EQ(item(12, "KW_PROP_TIME"), "5天7小时后失效");
    EXPECT_EQ(item(12, "KW_PROP_TITLE"), "记牌器");
    EXPECT_FALSE(itemShows(31, "KW_PROP_BTN"));
    EXPECT_EQ(item(40, "KW_PROP_BTN_TEXT"), "合成");
    EXPECT_FALSE(itemShows(40, "KW_PROP_NUM_BACK"));
    EXPECT_FALSE(itemShows(52, "KW_PROP_BTN"));
    EXPECT_EQ(item(52, "KW_PROP_TIME"), "2026-1-1 08:00过期");
    TPROP counter;
    ASSERT_TRUE(module->GetSelfPropInfo(12, counter));
    // Parts of the script without exactly one equals sign are dropped and the rest become the map.
    EXPECT_EQ(counter.script, (std::map<std::string, std::string>{{"a", "1"}, {"d", "4"}}));
    EXPECT_TRUE(engine::files::exists(engine::files::writableFolder() + PropFiles::picturePath(12)));

    // The button uses the prop, and the lobby is asked for the counts again.
    server.forgetRequests();
    // Changed on the server before the prop is used, so a 2 on the panel can only come from asking
    // the lobby again, not from the module counting down by itself.
    server.world.props[0].count = 2;
    web.answer(kUsePath, R"({"code":0,"data":{"propid":"12","etime":"1800000000"}})");
    // A tap carries the prop's id, and as its last parameter a pointer to the name of the part
    // that was hit. The literal stays valid for as long as the command needs it.
    module->OnUICommand(PropKey::kPanel, Command::kGridItemTap, 12, reinterpret_cast<CommandParam>("KW_PROP_BTN"));
    ASSERT_TRUE(server.serveUntil([&] { return item(12, "KW_PROP_NUM_TEXT") == "2"; }, [&] { run(); }));
    const WebRequest use = web.requestsTo(kUsePath).front();
    EXPECT_EQ(use.method, "POST");
    EXPECT_EQ(use.field("propid"), "12");
    EXPECT_EQ(use.field("numid"), "5005");
    EXPECT_EQ(use.field("gameid"), "30114");
    EXPECT_EQ(server.requests(LobbyMsg::kAskProps).size(), 1U);

    // Coming back fetches neither the package nor the pictures. Its request may come before the panel has returned.
    const size_t sent = web.requests().size();
    module->ShowPropPancel(FALSE);
    module->ShowPropPancel(TRUE);
    // Waits for the new list request first. Without it settle() could succeed at once on props
    // that are already on show, and the counts below would be read before anything could have been
    // fetched.
    ASSERT_TRUE(web.waitForRequests(sent + 1));
    ASSERT_TRUE(settle());
    EXPECT_EQ(web.countTo(kPackagePath), 1U);
    EXPECT_EQ(web.countTo("/pic/12.png"), 1U);
}

TEST_F(Props, ACatalogueNameThatLeadsOutReadsNothing) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    module->ShowPropPancel(TRUE);
    ASSERT_TRUE(settle());
    // A readable catalogue with one other prop is laid outside the package folder. If a name led
    // there, the list would no longer hold the four props.
    std::ofstream(engine::files::writableFolder() + "settings.json") << R"(<prop id="99"/>)";
    for (const char* name : {"../../settings.json", "/etc/passwd", "Picture/../../../settings.json"}) {
        const std::string reply = R"({"code":0,"data":{"filename":")" + std::string(name) + R"(","url":"x"}})";
        // The call still returns true for such a name; what shows the refusal is that the list
        // stays as it was and no transfer starts.
        EXPECT_TRUE(module->OnRespPropListConfigFile(0, reply.c_str())) << name;
        EXPECT_EQ(module->GetPropList().size(), 4U) << name;
        EXPECT_EQ(module->transfers(), 0U) << name;
    }
    EXPECT_EQ(web.countTo(kPackagePath), 1U);
}

TEST_F(Props, APackageThatDoesNotReadIsFetchedAgain) {
    // Replaces the fixture's package with one that unpacks well but holds a catalogue cut off in
    // the middle of a tag.
    web.answer(kPackagePath, WebReply{.body = zipped({{"props.xml", "<prop"}}), .contentType = "application/zip"});
    ASSERT_NO_FATAL_FAILURE(logIn());
    module->ShowPropPancel(TRUE);
    // settle() cannot be used here, as no prop will be shown. The request count is checked too,
    // because there are no transfers before the first one has started either.
    ASSERT_TRUE(
        server.serveUntil([&] { return web.countTo(kPackagePath) == 1 && module->transfers() == 0; }, [&] { run(); }));
    EXPECT_FALSE(module->HadGetPropConfigFile());
    web.answer(kPackagePath, WebReply{.body = zipped({{"props.xml", catalogue()}}), .contentType = "application/zip"});
    // The list reply is the same as before, so it is the failed read that makes the package be
    // fetched a second time.
    module->ShowPropPancel(TRUE);
    ASSERT_TRUE(settle());
    EXPECT_EQ(web.countTo(kPackagePath), 2U);

    // A marked package whose file has gone bad is fetched again too.
    std::ofstream(engine::files::writableFolder() + PropFiles::kFolder + "props.xml") << "<prop";
    // The url still matches the mark of the last package, which alone would mean that nothing has
    // to be fetched. The catalogue on disk has to be read as well before the mark is believed.
    module->ShowPropPancel(TRUE);
    ASSERT_TRUE(
        server.serveUntil([&] { return web.countTo(kPackagePath) == 3 && module->transfers() == 0; }, [&] { run(); }))
        << web.countTo(kPackagePath) << " " << web.countTo(kListPath) << " " << module->transfers();
}

TEST_F(Props, TwoListRepliesStartOneTransfer) {
    const std::string reply =
        R"({"code":0,"data":{"filename":"props.xml","url":")" + web.root() + kPackagePath + R"("}})";
    // Both replies are handled before a frame is run, so the second finds the first transfer still
    // under way and must not start another.
    module->OnRespPropListConfigFile(0, reply.c_str());
    module->OnRespPropListConfigFile(0, reply.c_str());
    EXPECT_EQ(module->transfers(), 1U);
    ASSERT_TRUE(runUntil([&] { return module->transfers() == 0 && module->HadGetPropConfigFile(); })) << log.text();
    EXPECT_EQ(web.countTo(kPackagePath), 1U);
}

TEST(PropTimes, WordTheTimeLeftForPropsAndPortraits) {
    setenv("TZ", "CST-8", 1);
    tzset();
    constexpr int64_t kNow = 1773454800;
    struct Case {
        int64_t expiry;
        int64_t end;
        const char* prop;      // empty for none
        const char* portrait;  // empty for none
    };
    // Two days and 1800 seconds hold no whole hour beyond the days, and are worded as 1 day 23
    // hours; with 2 hours over, three days stay three. Less than an hour still reads as one hour,
    // and a time equal to now has no text. An expiry past 32 bits counts as lasting. The end date
    // has padded hours and minutes for a prop, 08:00, and plain ones for a portrait, 8:0.
    const Case kCases[] = {
        {kNow + 2 * kDay + 1800, 0, "1天23小时后失效", "1天后过期"},
        {kNow + 3 * kDay + 2 * 3600 + 1, 0, "3天2小时后失效", "3天后过期"},
        {kNow + 50 * 60, 0, "1小时后失效", "1小时后过期"},
        {kNow + 5 * 3600 + 1, 0, "5小时后失效", "5小时后过期"},
        {kNow, 0, "", ""},
        {prop_times::kLasting, 0, "永久有效", ""},
        {int64_t{1} << 32, 0, "永久有效", ""},
        {0, 1767225600, "2026-1-1 08:00过期", "2026-1-1 8:0过期"},
        {0, prop_times::kLasting, "", ""},
        {0, 0, "", ""},
    };
    for (const Case& c : kCases) {
        // No text and an empty text compare as equal here, so the table can use an empty string
        // for none. The time is passed in, which keeps the cases independent of the clock.
        EXPECT_EQ(prop_times::propText(c.expiry, c.end, kNow).value_or(""), c.prop) << c.expiry;
        EXPECT_EQ(prop_times::portraitText(c.expiry, c.end, kNow).value_or(""), c.portrait) << c.expiry;
    }
}

}  // namespace

namespace {

// Works without a lobby server: own() plays the part of the lobby, and only the HTTP results come
// through the listener.
class Faces : public ModuleTest<CFaceManager>, public ISceneListener {
protected:
    Faces() {
        setenv("TZ", "CST-8", 1);
        tzset();
        server_wire::useSettings(R"("web.platformApiUrl": ")" + web.root() + R"(/")");
        data.setOpen(Feature::kProp, true);
        data.setOpen(Feature::kChangeHeadPortrait, true);
        // The sex decides which portraits are listed. It matches sex=1 in the scripts of the
        // catalogue written below.
        data.GetSelfData().plus.sex = '1';
        data.GetSelfData().numid = 5005;
        stage.defineFrames("Faces", 20, 20, 2);
        stage.writeTemplates(R"(<DUI Type="DFace"><GUI Type="Gui" Size="100,100">)" +
                             elements("Gui", "KW_HEADPORTRAIT", R"(Res="Test.Frames" Size="80,80")") +
                             panels("KW_HP_BACK") + elements("TextCtrl", "KW_HP_TEXT", R"(Size="80,20" Render="0")") +
                             "</GUI></DUI>");
        open(elements("Button",
                      "KW_BTN_CHANGE_HEADPORTRAIT KW_BTN_CHANGE_HEADPORTRAIT_CHANGE KW_BTN_CHANGE_HEADPORTRAIT_CANCEL",
                      R"(Res="Test.Frames" Render="T")") +
             panels("KW_GUI_CHANGE_HEAD_PORTRAIT KW_GUI_SELF_SEX KW_GUI_DIALOG_HINT") + labels("KW_TEXT_DIALOG_HINT") +
             elements("Panel", "KW_FACE_MANAGER_PANEL", R"(Size="500,120")"));
        HttpManager::sharedHttpManager()->SetListener(this);
        const std::string folder = engine::files::writableFolder() + PropFiles::kFolder;
        // Opening a file for writing does not create its folder, so the folder has to exist first.
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "faces.xml")
            << R"(<prop id="90101" propstype="90001" descp="红衣" script="sex=1"/>)"
               R"(<prop id="90102" propstype="90001" script="sex=0"/><prop id="90103" propstype="90001"/>)";
        // Runs the step that normally follows a finished package transfer, so the catalogue is
        // loaded without one. The stream above was a temporary and has closed by now, so the file
        // is complete.
        EXPECT_TRUE(module->DownLoadPropListConfigFileFinsh("faces.xml"));
        // Marks the package as already fetched. The list reply below gives the same word as its
        // url, so no transfer is started for it.
        CFileManager::sharedFileManager()->SaveFileMD5(PropFiles::kPackageMark, "known");
        web.answer(kListPath, R"({"code":0,"data":{"filename":"faces.xml","url":"known"}})");
    }
    ~Faces() override { HttpManager::sharedHttpManager()->SetListener(nullptr); }

    // Ids and expiry times lie in two parallel arrays, so the count may go up only after both
    // entries at that index are written.
    void own(const std::vector<std::pair<uint32_t, int64_t>>& portraits) {
        TPROPSDATA props;
        for (const auto& [id, expiry] : portraits) {
            props.timedIds[props.timedCount] = static_cast<int32_t>(id);
            props.timedExpiries[props.timedCount++] = static_cast<uint32_t>(expiry);
        }
        module->OnRespPlayerPropsData(0, props);
    }

    void OnRespHttpResult(HTTPREQTYPES kind, LONG status, const char* text) override {
        module->OnRespHttpResult(kind, status, text);
    }

    ScriptedWeb web;
};

TEST_F(Faces, ListsThePortraitsOfThePlayersSexAndChangesToTheChosenOne) {
    click("KW_BTN_CHANGE_HEADPORTRAIT");
    EXPECT_TRUE(shown("KW_GUI_CHANGE_HEAD_PORTRAIT"));
    // Of the three portraits only 90101 is listed: 90102 is for the other sex, and 90103 has no
    // script and so names none.
    own({{90101, currentSeconds() + 3 * kDay + 1200},
         {90102, currentSeconds() + kDay},
         {90103, currentSeconds() + kDay}});
    ASSERT_EQ(module->GetAllFaceManagerInfos().size(), 1U);
    EXPECT_EQ(module->GetAllFaceManagerInfos().front().propId, 90101U);
    // Three days and 1200 seconds have no whole hour beyond the days, so the text says 2 days. The
    // 1200 seconds keep a slow run from changing it.
    EXPECT_EQ(text("KW_FACE_PANEL_BTN_90101/KW_HP_TEXT"), "2天后过期");
    EXPECT_TRUE(shown("KW_FACE_PANEL_BTN_90101/KW_HP_BACK"));
    // The change button takes no input until a portrait has been chosen; the tap below turns it
    // on.
    EXPECT_FALSE(stage.widget("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE")->IsCapture());

    module->OnUICommand(FaceKey::kList, Command::kGridItemTap, 90101, 0);
    EXPECT_EQ(module->selected(), 90101U);
    EXPECT_TRUE(stage.widget("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE")->IsCapture());
    FLOAT scaleX = 0;
    FLOAT scaleY = 0;
    // Choosing a portrait shows it at once on the player's own figure, scaled to 0.8, before
    // anything is sent.
    bus.GetScale("KW_GUI_SELF_SEX", scaleX, scaleY);
    EXPECT_FLOAT_EQ(scaleX, 0.8f);

    // This code has a wording of its own, so the box shows that and not the message of the reply.
    web.answerOnce("/v1/asset/prop/consume", R"({"code":4121,"message":"x"})");
    click("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE");
    EXPECT_TRUE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(box(), "");
    ASSERT_TRUE(runUntil([&] { return !shown("KW_LOADING_BACK"); }));
    EXPECT_EQ(box(), "请选择要更换的头像");
    EXPECT_EQ(text("KW_TITLE_HINT"), "系统提示");
    const WebRequest use = web.requestsTo(kUsePath).front();
    EXPECT_EQ(use.field("propid"), "90101");
    EXPECT_EQ(use.field("other"), "0");
    // The box has to be answered before the next try, because the button is clicked again below.
    answerBox();

    // A reply that is no JSON, or names a prop outside the catalogue, ends the loading too.
    for (const char* reply : {"<html>", R"({"code":0,"data":{"propid":"77"}})"}) {
        // The first reply cannot be parsed, and the second parses but names prop 77, which the
        // catalogue lacks. Both must take the loading cover away, or the player could not try
        // again.
        web.answerOnce("/v1/asset/prop/consume", reply);
        click("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE");
        ASSERT_TRUE(runUntil([&] { return !shown("KW_LOADING_BACK"); })) << reply;
    }
    // None of the three failed tries has closed the chooser; the accepted one below does.
    EXPECT_TRUE(shown("KW_GUI_CHANGE_HEAD_PORTRAIT"));

    web.answerOnce("/v1/asset/prop/consume", R"({"code":0,"data":{"propid":"90101","etime":"1800000000"}})");
    click("KW_BTN_CHANGE_HEADPORTRAIT_CHANGE");
    ASSERT_TRUE(runUntil([&] { return !shown("KW_GUI_CHANGE_HEAD_PORTRAIT"); }));
    EXPECT_FALSE(shown("KW_LOADING_BACK"));
    EXPECT_EQ(text("KW_TEXT_DIALOG_HINT"), "修改头像成功");
}

TEST_F(Faces, WithoutPortraitsTheBuiltInOneOfTheSexIsListed) {
    own({});
    ASSERT_EQ(module->GetAllFaceManagerInfos().size(), 1U);
    // Here 90001 is the id of the built-in portrait for sex 1. In the catalogue above the same
    // number is the propstype shared by the portraits.
    EXPECT_EQ(module->GetAllFaceManagerInfos().front().propId, 90001U);
    EXPECT_TRUE(stage.widget("KW_FACE_PANEL_BTN_90001"));
}

}  // namespace
