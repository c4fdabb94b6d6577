/*
 * Joins the game's listeners to partner code on the Java side. Calls from the game go out through
 * the java:: functions; reports come back to the single Partners object, which passes them to the
 * share or TV listener if one is set. That object also remembers the picture and token flag of the
 * last share window, because the player's answer arrives in a separate call that carries just the
 * text. Opening a share window does nothing until SetScene has given a listener.
 */
#include "platform/partners/partner_bridges.h"

#include <atomic>

#include "base/log.h"
#include "base/settings.h"
#include "bridge/java_methods.h"
#include "bridge/java_texts.h"
#include "engine/files/file_system.h"

namespace {

constexpr int kTtGameNumber = 2;
constexpr int kShareText = 0;
constexpr int kShareLocalPicture = 2;
constexpr const char* kTtErrors[] = {"通通未安装！分享失败！", "通通版本过低！分享失败！", "通通未登陆！分享失败！"};

struct Partners final : PartnerReceiver {
    int ttGameNumber() override { return isTtGame ? kTtGameNumber : PartnerEvents::kUnknownTtGame; }

    void onTtShareResult(int result, int flag) override {
        // A report with a nonzero flag is dropped. Otherwise a nonzero result means success.
        if (flag == 0 && shareListener) {
            shareListener->OnShareResult(result != 0, result != 0 ? "分享成功！" : "分享失败！请不要重复分享！");
        }
    }

    void onTtError(int kind) override {
        if (shareListener) {
            // The kind is an index: 0 is not installed, 1 too old, 2 not logged in. Other kinds
            // still reach the listener, with an empty text.
            shareListener->OnShareError(kind >= 0 && kind < std::ssize(kTtErrors) ? kTtErrors[kind] : "");
        }
    }

    void onTvLogin(int areaId, const std::string& userName, const std::string& session) override {
        WriteLog(0, "BundleLoginData  areaid=%d,username=%s", areaId, loggedText(userName).c_str());
        if (tvListener) {
            tvListener->OnBundleLoginData(areaId, userName.c_str(), session.c_str());
        }
    }

    void onTvRoom(const TTVROOMDATA& room) override {
        WriteLog(0,
                 "BundleRoomData  name=%s,ID=%d,IP=%s,Port=%d,maxPlayer=%d,tableCnt=%d,chairCnt=%d,tableStyle=%d,"
                 "playType=%d,roomMode=%d,roomRule=%s",
                 loggedText(room.name).c_str(), room.id, loggedText(room.ip).c_str(), room.port, room.maxPlayer,
                 room.tableCnt, room.chairCnt, room.tableStyle, room.playType, room.roomMode,
                 loggedText(room.roomRule).c_str());
        if (tvListener) {
            tvListener->OnBundleRoomData(room);
        }
    }

    // Atomic because ttGameNumber() may read it on the SDK's thread while tellPartnersKeyword()
    // writes it.
    std::atomic<bool> isTtGame = false;
    IShareListener* shareListener = nullptr;
    ITVListener* tvListener = nullptr;
    // Of the last share window.
    std::string windowPicture;
    bool windowTokenBack = false;
};

// Never destroyed: the Java side may call until the process ends.
Partners& partners() {
    static Partners* const instance = new Partners();
    return *instance;
}

}  // namespace

void receivePartnerEvents() {
    PartnerEvents::setReceiver(&partners());
}

void tellPartnersKeyword(const std::string& gameKeyword) {
    // The first test keeps an empty keyword from matching a setting that is empty too.
    partners().isTtGame = !gameKeyword.empty() && gameKeyword == deploymentSettings().get(Setting::kTtKeyword);
}

void IThrid_360::Login() {
    java::kDo360SdkLogin();
}

void ITTSDKInvoke::SetScene(IShareListener* listener) {
    receivePartnerEvents();
    // Replaces the former listener; null stops the reports. The pointer is kept, so a listener has
    // to be replaced here before it is destroyed.
    partners().shareListener = listener;
}

void ITTSDKInvoke::GetTokenShowTTLogin() {
    java::kGetTokenShowTtLogin();
}

void ITTSDKInvoke::CommendFriendsTTSDK(bool flag) {
    java::kCommendFriendsTtSdk(flag);
}

void ITTSDKInvoke::DownLoadTT() {
    java::kDownLoadTt();
}

void ITTSDKInvoke::SharePartyTTSDK(int kind, const char* text, const char* picture, bool flag) {
    java::kSharePartyTtSdk(kind, java::text(text), java::text(picture), flag);
}

void ITTSDKInvoke::SharePartyTTSDK_Text(const char* text, bool flag) {
    SharePartyTTSDK(kShareText, text, "", flag);
}

void ITTSDKInvoke::SharePartyTTSDK_LocalPicture(const char* text, const char* fileName, bool flag) {
    SharePartyTTSDK(kShareLocalPicture, text, (engine::files::writableFolder() + java::text(fileName)).c_str(), flag);
}

void ITTSDKInvoke::ShowShareTextWin(const char* text, bool tokenBack) {
    if (IShareListener* listener = partners().shareListener) {
        // Set before the listener is told, because it may share at once and
        // SharePartyTTSDK_TextWin reads the flag.
        partners().windowTokenBack = tokenBack;
        listener->OnShowShareTextWin(text);
    }
}

void ITTSDKInvoke::ShowSharePictureWin(const char* text, const char* picture, bool tokenBack) {
    if (IShareListener* listener = partners().shareListener) {
        // Copied, since the caller's pointer need not last until the player shares.
        partners().windowPicture = textOrEmpty(picture);
        partners().windowTokenBack = tokenBack;
        listener->OnShowSharePictureWin(text, picture);
    }
}

void ITTSDKInvoke::SharePartyTTSDK_TextWin(const char* text) {
    SharePartyTTSDK_Text(text, partners().windowTokenBack);
}

void ITTSDKInvoke::SharePartyTTSDK_PictureWin(const char* text) {
    SharePartyTTSDK_LocalPicture(text, partners().windowPicture.c_str(), partners().windowTokenBack);
}

bool ITV::isTV() {
    return java::kIsTv();
}

void ITV::attachListener(ITVListener* listener) {
    receivePartnerEvents();
    // Set before java::kEnterTv, so that a player or room handed over in answer finds the listener
    // in place.
    partners().tvListener = listener;
    java::kEnterTv();
}
