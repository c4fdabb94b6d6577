// The partners that live on the Java side: the 360 login, the TT social SDK and the TV launcher.
// Listeners are not owned, and are called on the GL thread.
#pragma once

#include "bridge/partner_events.h"

// From here on, what the partners report reaches the listeners below. The data model does this when it is made.
void receivePartnerEvents();
// The TT SDK asks for the game on a thread of its own, which must not read the model.
void tellPartnersKeyword(const std::string& gameKeyword);

class IThrid_360 {
public:
    static void Login();
};

class IShareListener {
public:
    virtual ~IShareListener() = default;
    virtual void OnShareResult(bool success, const char* text) = 0;
    virtual void OnShowShareTextWin(const char* text) = 0;
    virtual void OnShowSharePictureWin(const char* text, const char* picture) = 0;
    virtual void OnShareError(const char* text) = 0;
};

class ITTSDKInvoke {
public:
    static void SetScene(IShareListener* listener);
    static void GetTokenShowTTLogin();
    static void CommendFriendsTTSDK(bool flag);
    static void DownLoadTT();

    static void SharePartyTTSDK(int kind, const char* text, const char* picture, bool flag);
    static void SharePartyTTSDK_Text(const char* text, bool flag);
    // The picture is a file in the writable folder.
    static void SharePartyTTSDK_LocalPicture(const char* text, const char* fileName, bool flag);

    // The listener shows a window, from which the player then shares with one of the last two.
    static void ShowShareTextWin(const char* text, bool tokenBack);
    static void ShowSharePictureWin(const char* text, const char* picture, bool tokenBack);
    static void SharePartyTTSDK_TextWin(const char* text);
    static void SharePartyTTSDK_PictureWin(const char* text);
};

class ITVListener {
public:
    virtual ~ITVListener() = default;
    virtual void OnBundleLoginData(int areaId, const char* userName, const char* session) = 0;
    virtual void OnBundleRoomData(const TTVROOMDATA& room) = 0;
};

class ITV {
public:
    static bool isTV();
    // Asks the launcher to hand over its player and room.
    static void attachListener(ITVListener* listener);
};
