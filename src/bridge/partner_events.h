// What the TT SDK and the TV launcher report through the Java side. The platform folder supplies the receiver.
#pragma once

#include <string>

// The room that the TV launcher hands over.
struct TTVROOMDATA {
    std::string name;
    int id = 0;
    std::string ip;
    int port = 0;
    int maxPlayer = 0;
    int tableCnt = 0;
    int chairCnt = 0;
    int tableStyle = 0;
    int playType = 0;
    int roomMode = 0;
    std::string roomRule;
};

class PartnerReceiver {
public:
    virtual ~PartnerReceiver() = default;

    // Java waits for the answer, so this one is called on Java's thread.
    virtual int ttGameNumber() = 0;

    // On the GL thread, between frames.
    virtual void onTtShareResult(int result, int flag) = 0;
    virtual void onTtError(int kind) = 0;
    virtual void onTvLogin(int areaId, const std::string& userName, const std::string& session) = 0;
    virtual void onTvRoom(const TTVROOMDATA& room) = 0;
};

class PartnerEvents {
public:
    static constexpr int kUnknownTtGame = -1;

    // Not owned.
    static void setReceiver(PartnerReceiver* receiver);

    // From the Java side, on any thread.
    static int nativeInitTTSDK();
    static void shareBackTTSDK(int result, int flag);
    static void errorBackTTSDK(int kind);
    // The session ends at its first zero byte.
    static void BundleLoginData(int areaId, std::string userName, const std::string& sessionBytes);
    static void BundleRoomData(TTVROOMDATA room);
};
