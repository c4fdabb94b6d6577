/*
 * Dresses the online app with a store, a package and a bank room, in steps that rest on each
 * other. The settings name the web service before the launch, and the signing data go into the
 * model after it. The web replies, the server's world and the game list follow, all before logIn
 * links to the server.
 */
#include "support/app/online_app.h"

#include <chrono>

#include "base/format.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/link/server_wire.h"
#include "support/platform/packing.h"

namespace {

// Filled in by start: first the picture's address, then the SDK's id, which has to be the one that
// signPayments sets.
constexpr const char* kProducts = R"({"code":0,"data":{
    "props":[{"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"%s"}],
    "ex":[{"sdkid":"%d","ext":"C3"}]}})";
// The id equals kProp, of which the server's world holds 3.
constexpr const char* kProps = R"(<prop id="12" propstype="30001" name="记牌器"/>)";

}  // namespace

using namespace OnlineLobby;

OnlineApp::OnlineApp(int width, int height, bool tv) : LobbyApp(width, height, tv) {
    pace.pause = std::chrono::microseconds(200);
}

OnlineApp::~OnlineApp() {
    // The settings outlive the fixture, so the product key would otherwise reach the next test in
    // the process.
    paymentSettings() = {};
}

void OnlineApp::signPayments() {
    CGameData& data = *CGameData::shareGameData();
    // The token and the game id 77 match what the header builds the PaymentApi with, "tok9" and
    // "1-77"; they change together.
    data.SetHttpSecretToken("tok9");
    data.SetSdkAndroidIDs(std::to_string(SdkType::kIapppay));
    // The lobby's start has read the shipped channel already.
    CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
    data.SetGameID(77);
    paymentSettings().productKey = "k7";
}

bool OnlineApp::launchWithPayments(const std::string& furtherSettings) {
    // The further entries come without a leading comma, which is added only when there are some:
    // an empty string leaves the address as the single entry.
    server_wire::useSettings(formatText(R"("web.platformApiUrl": "%s"%s%s)", api.apiUrl().c_str(),
                                        furtherSettings.empty() ? "" : ", ", furtherSettings.c_str()));
    if (!launch()) {
        return false;
    }
    signPayments();
    useServer();
    return true;
}

bool OnlineApp::start(const std::string& furtherSettings) {
    if (!launchWithPayments(furtherSettings)) {
        return false;
    }
    stored::save(stored::kCurrentScore, "50000");
    // The phone binding's question after each login would need a service of its own.
    data.SetIsOpenBindMobilePhone(false);
    api.answer(PaymentApi::kProducts, formatText(kProducts, api.servePicture("201.png").c_str(), SdkType::kIapppay));
    api.web.answer("/pkg/v3.zip", WebReply{.body = zipped({{"props.xml", kProps}}), .contentType = "application/zip"});
    // This reply only points to the package: its url is that of the zip answered above, and its
    // filename the entry inside it, so the names must agree.
    api.web.answer("/v1/asset/prop/list",
                   R"({"code":0,"data":{"filename":"props.xml","url":")" + api.root() + R"(/pkg/v3.zip"}})");
    server.world.props = {{.id = kProp, .count = 3}};
    server.world.rooms = {{kRoom, {}}, {kBankRoom, {.name = "银行"}}};
    server.world.dispatchedRooms = {kRoom};
    GameList list;
    list.groups.push_back(GameList::offlineGroup(kOfflineGroup, "Alone"));
    list.entries = {{"bankid", std::to_string(kBankRoom)},
                    {"QuickRechargeAndroidII", "-1#201;1#201"},
                    {"acturl_0", api.root() + "/a?u={NUMID}&s={SESSIONID}"},
                    {"actname_0", "Spring"}};
    list.rooms.push_back({.id = kBankRoom, .roomId = 80, .name = "Bank"});
    // The list becomes text here, so its groups, entries and rooms must be complete by now.
    serveGameList(list);
    return true;
}

bool OnlineApp::logIn() {
    // The count is looked up by room id, ten times the room's number: 7 gives 70, as the bank room
    // 8 is listed with 80.
    const bool listed = logInAsTester([this] { return data.GetRoomOnlineCount(kRoom * 10) > 0; });
    // The result is settled before these two seconds, which are served either way.
    serveSeconds(2);
    return listed;
}
