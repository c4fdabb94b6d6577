#include "support/app/online_app.h"

#include <chrono>
#include <thread>

#include "base/format.h"
#include "lobby/manager/lobby_manager.h"
#include "lobby/services/payment/sdk_manager.h"
#include "platform/files/file_manager.h"
#include "platform/files/payment_settings.h"
#include "platform/model/game_data.h"
#include "platform/stored_values.h"
#include "support/link/server_wire.h"
#include "support/platform/packing.h"

namespace {

constexpr int kPatienceRounds = 6;
constexpr auto kRealPause = std::chrono::microseconds(200);

constexpr const char* kGameList = R"(<list>
  <srs version="0.0.0"><server ip="127.0.0.1" port="%s"/></srs>
  <site version="0.0.0">
    <group groupid="1" groupname="Beginners" kind="1" base="10">
      <ext key="minscore" value="1"/><ext key="maxscore" value="NaN"/>
      <ext key="suitableminscore" value="1"/><ext key="suitablemaxscore" value="NaN"/></group>
    <group groupid="3" groupname="Alone" kind="0"/>
  </site>
  <game version="0.0.0" gameid="30114">
    <ext key="bankid" value="8"/><ext key="QuickRechargeAndroidII" value="-1#201;1#201"/>
    <ext key="acturl_0" value="%s/a?u={NUMID}&amp;s={SESSIONID}"/><ext key="actname_0" value="Spring"/>
    <room id="7" roomid="70" group="1" roomname="First"/>
    <room id="8" roomid="80" group="1" roomname="Bank"/>
  </game></list>)";

constexpr const char* kProducts = R"({"code":0,"data":{
    "props":[{"id":201,"name":"小袋金币","desc":"3000金币","parprice":"3","pic":"%s"}],
    "ex":[{"sdkid":"1","ext":"C3"}]}})";
constexpr const char* kProps = R"(<prop id="12" propstype="30001" name="记牌器"/>)";

}  // namespace

OnlineApp::OnlineApp(int width, int height, bool tv)
    : AppStage(width, height, tv), data(*CGameData::shareGameData()), manager(*CLobbyManager::shareLobbyManager()) {}

OnlineApp::~OnlineApp() {
    manager.CancelLinkSRS();
    paymentSettings() = {};
}

bool OnlineApp::start(const std::string& furtherSettings) {
    server_wire::useSettings(formatText(R"("web.platformApiUrl": "%s"%s%s)", api.apiUrl().c_str(),
                                        furtherSettings.empty() ? "" : ", ", furtherSettings.c_str()));
    if (!launch()) {
        return false;
    }
    stored::save(stored::kCurrentScore, "50000");
    // The phone binding's question after each login would need a service of its own.
    data.SetIsOpenBindMobilePhone(false);
    data.SetHttpSecretToken("tok9");
    data.SetSdkAndroidIDs("1");
    // The lobby's start has read the shipped channel already.
    CThirdSDKManager::ShareThirdSDKManager()->InitSDKData();
    data.SetGameID(77);
    paymentSettings().productKey = "k7";
    api.answer(PaymentApi::kProducts, formatText(kProducts, api.servePicture("201.png").c_str()));
    api.web.answer("/pkg/v3.zip", WebReply{.body = zipped({{"props.xml", kProps}}), .contentType = "application/zip"});
    api.web.answer("/v1/asset/prop/list",
                   R"({"code":0,"data":{"filename":"props.xml","url":")" + api.root() + R"(/pkg/v3.zip"}})");
    server.world.props = {{.id = kProp, .count = 3}};
    server.world.rooms = {{kRoom, {}}, {kBankRoom, {.name = "银行"}}};
    server.world.dispatchedRooms = {kRoom};
    server.world.files[kGameListFile] = deflated(formatText(kGameList, server.port().c_str(), api.root().c_str()));
    data.SetSRSDatas({{LobbyServer::kHost, server.port()}});
    return true;
}

bool OnlineApp::logIn() {
    manager.Login("tester", "secret", 1, LOGIN_BY_USER_ID, "");
    const bool listed = serveUntil([this] { return data.GetRoomOnlineCount(kRoom * 10) > 0; });
    serveSeconds(2);
    return listed;
}

bool OnlineApp::serveUntil(const std::function<bool()>& condition) {
    for (int round = 0; round < kPatienceRounds; ++round) {
        if (server.serveUntil(condition, [this] {
                step();
                std::this_thread::sleep_for(kRealPause);
            })) {
            return true;
        }
    }
    return false;
}

void OnlineApp::serveSeconds(double seconds) {
    const int64_t end = clock().milliseconds() + static_cast<int64_t>(seconds * 1000);
    serveUntil([&] { return clock().milliseconds() >= end; });
}

bool OnlineApp::serveUntilScene(int32_t scene) {
    const bool reached = serveUntil([scene] { return sceneId() == scene; });
    serveSeconds(1);
    return reached;
}
