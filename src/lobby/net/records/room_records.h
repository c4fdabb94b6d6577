// What the lobby tells about rooms, and its files and notices. Texts are UTF-8 unless marked "as received".
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

// The room being entered.
struct TROOMINFO {
    static constexpr int16_t kPeriodicMatch = 300;
    static constexpr int16_t kContinuousMatch = 1000;

    int32_t roomAppId = 0;
    std::string name;
    int16_t type = 0;
    std::array<uint8_t, 2> extraBytes{};
    std::array<int32_t, 2> trailingValues = {100, 0};
    uint8_t extraByte = 0;
    std::array<int16_t, 2> extraShorts{};
    std::array<int32_t, 2> extraWords{};
    std::array<std::string, 8> texts = {"Hello World", "Hello World"};  // all but these two as received
    int32_t extensionValue = 0;
    std::string extensionText;  // as received

    void Reset() { *this = {}; }
};

// One room of the game list.
struct TROOMDATA {
    static constexpr int32_t kOnlineRoom = 0;
    static constexpr int32_t kMatchRoom = 1;

    int32_t roomId = 0;
    int32_t roomAppId = 0;
    std::string name;
    std::string caption;
    std::string comRoom;
    int32_t kind = kOnlineRoom;
    int32_t maxPlayers = 0;
    int32_t playType = 0;
    int32_t roomMode = 0;
    int32_t minScore = 0;
    std::array<int32_t, 4> extra{};
    std::string extraText;
    int32_t groupId = 0;
    int32_t onlineCount = 0;
    std::map<std::string, std::string> extensions;

    void Reset() { *this = {}; }
};

struct TROOMPLAYERCNT {
    int32_t roomId = 0;  // as it was asked for
    int32_t onlineCount = 0;
};

struct TABLERULEINFO {
    int32_t firstValue = 0;
    int32_t secondValue = 0;
    std::array<std::string, 3> rules;  // as received
};

// A message box that the server asks for.
struct TMSGBOX {
    int32_t type = 0;
    std::string title;
    std::string text;
    int32_t firstNumber = 48;
    int32_t secondNumber = 10;
    int32_t thirdNumber = 0;
    std::string extraText;  // as received
    int32_t Action = 2;

    void Reset() { *this = {}; }
};

// One file that the lobby offers.
struct TFILERECORD {
    std::string digest;  // the 16 bytes as decimal numbers with nothing between them, which is how it is stored
    std::array<uint32_t, 2> extra{};
    int32_t index = 0;
    std::string name;

    void Reset() { *this = {}; }
};

// One activity of the game list. Fill the fields with copyUtf8ToField.
struct TACTIVITYDATA {
    char link[1024] = {};
    char name[128] = {};
    char time[128] = {};
};
