// The app's update and the resource packs, fetched from a loopback server.
#include <atomic>
#include <chrono>
#include <thread>

#include "base/files.h"
#include "engine/files/file_system.h"
#include "lobby/services/auto_update.h"
#include "lobby/services/res_down.h"
#include "module_test.h"
#include "platform/device.h"
#include "support/platform/packing.h"
#include "support/web/web_server.h"

namespace {

// Serves a package under every ".apk" name, and under "/<id>.zip" a pack whose "skin.txt" holds the id.
class DownloadSite {
public:
    DownloadSite() {
        server_.Get("/(.*)\\.(\\w+)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            while (held) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const std::string name = request.matches[1];
            if (broken) {
                response.status = 404;
            } else {
                const bool isPack = request.matches[2] == "zip";
                response.set_content(isPack ? zipped({{"list.xml", "<list/>"}, {"skin.txt", name}}) : name, "a/b");
            }
        });
        server_.start();
    }

    std::string url(const std::string& name) const { return server_.root() + "/" + name; }

    ~DownloadSite() { held = false; }

    std::atomic<int> requests = 0;
    std::atomic<bool> broken = false;
    // Holds every answer back until it is cleared.
    std::atomic<bool> held = false;

private:
    WebServer server_;
};

class AppUpdate : public ModuleTest<CAutoUpdate> {
protected:
    static constexpr const char* kOffer = "客官,有新版本啦,快快升级吧!";
    static constexpr const char* kReady = "安装包已下载完成，请点击确定安装!";

    AppUpdate() {
        open(panels("KW_DOWNLOAD_PANEL_BACK KW_GUI_LOADING KW_CROP_LOADING") + labels("KW_TEXT_DOWNLOAD"));
        data.SetGameChannelType("shop");
        settings = {{"updateMode", "2"},
                    {"apkName", "new"},
                    {"apkVersion", "99"},
                    {"updateChannel", "shop"},
                    {"updateApkUrl", site.url("{CHANNEL}-{CHANNEL}.apk")}};
    }

    std::string offer(const std::string& file = "mobilegamelist.zip") {
        module->OnRespFile(0, file, nullptr, 0);
        return box();
    }

    void accept() {
        ASSERT_EQ(offer(), kOffer);
        answerBox(CAutoUpdate::kOptionalOfferBox);
    }

    bool awaitPackage() {
        return runUntil([&] { return box() == kReady; });
    }

    DownloadSite site;
    TextMap& settings = data.GetGameData().extensions;
    const std::string package = engine::files::writableFolder() + "new.apk";
};

TEST_F(AppUpdate, IsOfferedDownloadedOnceAndHandedToTheInstaller) {
    accept();
    EXPECT_TRUE(shown("KW_DOWNLOAD_PANEL_BACK"));
    ASSERT_TRUE(awaitPackage());
    EXPECT_EQ(readFile(package), "shop-shop");
    EXPECT_EQ(text("KW_TEXT_DOWNLOAD"), "100 %");
    EXPECT_FALSE(shown("KW_DOWNLOAD_PANEL_BACK"));

    answerBox(CAutoUpdate::kInstallBox, Command::kBoxCancel);
    accept();
    EXPECT_EQ(box(), kReady);
    EXPECT_EQ(site.requests, 1);

    answerBox(CAutoUpdate::kInstallBox);
    answerBox(CAutoUpdate::kInstallBox);
    EXPECT_EQ(device.callsOf("InstallLocalAPK"), std::vector<TestDevice::Arguments>{{java::String(package)}});
    EXPECT_EQ(device.boxes().size(), 1U);

    EXPECT_EQ(offer("other.zip"), "");
    EXPECT_EQ(device.callsOf("DeleteUpdateAPK").size(), 1U);
}

TEST_F(AppUpdate, AFailedDownloadOffersNoInstallationAndIsRepeated) {
    site.broken = true;
    accept();
    ASSERT_TRUE(runUntil([&] { return site.requests > 0; }));
    int frames = 0;
    runUntil([&] { return ++frames > 200; });
    EXPECT_EQ(box(), "");

    site.broken = false;
    accept();
    ASSERT_TRUE(awaitPackage());
    EXPECT_EQ(readFile(package), "shop-shop");
}

TEST_F(AppUpdate, IsNotOfferedForOtherChannelsModesVersionsOrUnsafeNames) {
    stored::save("KW_DATA_APKNAME", "old.apk");
    const TextMap good = settings;
    const std::pair<const char*, std::string> kFaults[] = {{"updateChannel", "sho"},
                                                           {"updateMode", "3"},
                                                           {"apkVersion", deviceText(SysFunc::GetBundleVersion)},
                                                           {"apkName", "../new"},
                                                           {"apkName", "/tmp/new"}};
    for (const auto& [key, value] : kFaults) {
        settings = good;
        settings[key] = value;
        EXPECT_EQ(offer(), "") << value;
    }
    // Each reply without an offer deletes the package of an earlier one, but none outside the writable folder. Mode 3
    // is an offer that shows no box.
    stored::save("KW_DATA_APKNAME", "../old.apk");
    offer();
    const TestDevice::Arguments old = {java::String(engine::files::writableFolder() + "old.apk")};
    EXPECT_EQ(device.callsOf("DeleteUpdateAPK"), std::vector<TestDevice::Arguments>(std::size(kFaults) - 1, old));
}

TEST_F(AppUpdate, ADownloadEndsWithItsModule) {
    accept();
    module.reset();
    stage.step(100);
    EXPECT_FALSE(shown(HintKey::kMessageBox));
}

struct PackPanel : CResDown {
    void ShowPanelDownloadErrorText(int index, const std::string& text) override { states[index] = text; }
    void ShowPanelAppliedGui(int index) override { states[index] = "applied"; }
    void ShowPanelApplyBtn(int index) override { states[index] = "downloaded"; }
    void ShowPanelCancelBtn(int index) override { states[index] = "running"; }
    void ShowPanelDownloadBtn(int index) override { states[index] = "listed"; }

    std::map<int, std::string> states;
};

class ResourcePacks : public ModuleTest<PackPanel> {
protected:
    ResourcePacks() {
        open("");
        CResDown::ms_vResTypeKey = {"Tiles"};
        CResDown::ms_vAppliedIDs.clear();
        CResDown::ms_vDownloadIDs.clear();
    }

    void list(const std::string& id) {
        module->addResDownloadList(
            0, {.id = id, .group = "1", .iconUrl = site.url(id + ".png"), .packageUrl = site.url(id + ".zip")});
    }

    void press(CResDown::Action action, int index) {
        module->OnUICommand("KW_RES_DOWN_PANEL", Command::kButtonClick, action, index);
    }

    std::string outcomeOf(int index) {
        runUntil([&] { return module->states[index] != "running"; });
        return module->states[index];
    }

    DownloadSite site;
};

TEST_F(ResourcePacks, AreFoundThroughTheSearchPathsOneOfAGroupAtATime) {
    list("jade");
    list("ivory");
    const size_t pathCount = engine::files::searchPaths().size();
    for (const int index : {0, 1}) {
        press(CResDown::kDownload, index);
        EXPECT_EQ(outcomeOf(index), "applied");
    }
    EXPECT_EQ(engine::files::read("skin.txt"), "ivory");
    EXPECT_EQ(module->states[0], "downloaded");
    EXPECT_EQ(stored::load("KW_DATA_RES_DOWN_DOWNLOAD"), "ivory,jade");
    EXPECT_EQ(stored::load("KW_DATA_RES_DOWN_jade_ZIP"), "list.xml");

    press(CResDown::kApply, 0);
    EXPECT_EQ(engine::files::read("skin.txt"), "jade");
    EXPECT_EQ(engine::files::searchPaths().size(), pathCount + 1);
    EXPECT_EQ(stored::load("KW_DATA_RES_DOWN_APPLIED"), "jade");
    EXPECT_EQ(stored::load("KW_DATA_RES_DOWN_Tiles_GROUP1"), "Resources/Downloads/Tiles/Group1/jade");
}

TEST_F(ResourcePacks, FailuresFreeTheirSlotsAndCanBeFetchedAgain) {
    site.broken = true;
    for (int index = 0; index < 8; ++index) {
        list("pack" + std::to_string(index));
        press(CResDown::kDownload, index);
    }
    press(CResDown::kStop, 7);
    press(CResDown::kDownload, 7);
    for (int index = 0; index < 8; ++index) {
        ASSERT_EQ(outcomeOf(index), "网络连接失败");
    }
    EXPECT_EQ(site.requests, 8);
    EXPECT_FALSE(module->IsPauseID("pack7"));

    site.broken = false;
    press(CResDown::kDownload, 7);
    EXPECT_EQ(outcomeOf(7), "applied");
}

TEST_F(ResourcePacks, AStopWithoutATransferDoesNotBlockThePack) {
    list("jade");
    press(CResDown::kStop, 0);
    press(CResDown::kDownload, 0);
    EXPECT_EQ(outcomeOf(0), "applied");
}

TEST_F(ResourcePacks, ATransferEndsWithItsModule) {
    list("jade");
    site.held = true;
    press(CResDown::kDownload, 0);
    ASSERT_TRUE(runUntil([&] { return site.requests > 0; }));
    module.reset();
    site.held = false;
    // Time enough for a transfer that went on to land and be unpacked.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end) {
        stage.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(
        engine::files::exists(engine::files::writableFolder() + "Resources/Downloads/Tiles/Group1/jade/skin.txt"));
    EXPECT_TRUE(CResDown::ms_vDownloadIDs.empty());
}

TEST_F(ResourcePacks, IconsAreFetchedOnceAndUnsafeIdsNever) {
    list("jade");
    list("../../escape");
    EXPECT_FALSE(module->DownloadRes(0, 1));
    EXPECT_FALSE(module->ApplyRes(0, 1));
    module->OnRespResDownLoadList(CResDown::kSucceeded);
    ASSERT_TRUE(runUntil([] { return !stored::load("KW_DATA_RES_DOWN_jade_ICON").empty(); }));
    EXPECT_EQ(engine::files::read("Downloads/Icon/ResDown/jade_ICON.png"), "jade");

    module->SetResDownPanel(0);
    press(CResDown::kDownload, 0);
    EXPECT_EQ(outcomeOf(0), "applied");
    EXPECT_EQ(site.requests, 2);
}

TEST(PackSizes, HaveThreeDigits) {
    const std::pair<double, const char*> kCases[] = {{123.4, "123"}, {12.5, "12.5"}, {1.234, "1.23"}, {0.5, "0.50"}};
    for (const auto& [size, expected] : kCases) {
        std::string text;
        CResDown::_calFileSizeString(text, size);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
