// Hands the lobby's screen any reply to its request for the new game information, as the web service would send it.
#include "app/lobby/ui_main.h"
#include "base/log.h"
#include "platform/http/http_manager.h"
#include "platform/model/game_data.h"
#include "support/app/app_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AppStage* const app = [] {
        auto* const stage = new AppStage();
        stage->launch();
        return stage;
    }();
    setLogSink({});
    auto* const lobby = dynamic_cast<uiMain*>(&AppStage::root());
    if (!lobby) {
        return 0;
    }
    const std::string reply(reinterpret_cast<const char*>(data), size);
    lobby->OnRespHttpWithNewGameInfo(reply.c_str(), kHttpSucceeded);
    HttpManager::sharedHttpManager()->OnHttpResult(EREQ_NEW_GAME_INFO, kHttpSucceeded, reply.c_str());
    app->step();
    return 0;
}
