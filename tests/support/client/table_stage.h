// A table on the shipped assets, opened as the game scene opens it, with a clock that the test supplies.
//
//     TableStage stage;
//     stage.openOffline();
//     stage.startHand({.hands = {"1112345678999E"}});
//     stage.tapWidget(*stage.ownTile(tile('E')));
//
// An online table has nobody at the other end: the test feeds it messages and reads what it sends.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/screen/ui_game_area.h"
#include "client/shell/table_root.h"
#include "support/bridge/test_device.h"
#include "support/gui/gui_stage.h"
#include "support/table/rigging.h"

class MahUI;

struct TablePacket {
    uint16_t id = 0;
    std::string body;
    bool sent = false;  // by the client

    template <TableMessage Record>
    Record as() const {
        return decodeMessage<Record>(body.data(), body.size()).value();
    }
};

// Stands where the scene's root and the scene flow would, and writes down what the table asks of them.
class RecordingRoot final : public TableRoot {
public:
    // The requests since the last call, as "ExitRoom(-1) goScene(12,1,0)". Chat texts appear in UTF-8.
    std::string takeRequests() { return std::exchange(requests_, {}); }
    void record(const std::string& request) { requests_ += (requests_.empty() ? "" : " ") + request; }

    void SendPacketClientToServer(uint16_t, const char*, uint16_t) override { ++packetsToServer; }
    void SendChatMsg(uint8_t kind, uint32_t color, uint32_t brandId, uint32_t numberId,
                     const std::string& text) override;
    void ChangeSeat() override { record("ChangeSeat"); }
    bool ExitRoom(int32_t code) override;
    void ReqCheckTime(int32_t kind, int32_t value) override;
    void CalibrationMatchSvrTime() override { record("CalibrationMatchSvrTime"); }
    void ReqConsoleToOnline() override { record("ReqConsoleToOnline"); }
    void ReqConsoleResetGame() override { record("ReqConsoleResetGame"); }
    void EnableAccelerometer() override { record("EnableAccelerometer"); }
    void SendChildCommand(const char*, UINT) override {}

    int packetsToServer = 0;

private:
    std::string requests_;
};

class TableStage : public GuiStage {
public:
    // The players of an online table.
    static constexpr UserId kSelf = makeUserId(7, 501);
    static constexpr UserId kOpponent = makeUserId(7, 502);

    explicit TableStage(int width = 960, int height = 640, bool tvMode = false);
    ~TableStage();

    // Opening and closing. A table that is open already goes once the new one is made, as in a change of scenes.

    uiGameArea& openOffline();
    // Both players are seated, as "我" and "对手" with a score of 5000.
    uiGameArea& openOnline(int16_t ownSeat = 0);
    void close();

    uiGameArea& table() const { return *table_; }
    TestDevice& device() { return device_; }
    std::string takeRequests() { return tableRoot_.takeRequests(); }
    const RecordingRoot& tableRoot() const { return tableRoot_; }

    // Runs frames until the condition holds; false when that many seconds have passed without.
    bool runUntil(const std::function<bool()>& condition, double seconds = 120);

    // Offline: presses start, by the remote's OK key in TV mode, and runs until the tiles are dealt and sorted and the
    // banker is to move. The own player has seat 0.
    void startHand(const Deal& deal = {});

    // Messages.

    // As if from the table. Offline, the real table knows nothing of it.
    void feed(uint16_t id, std::string_view body);
    template <TableMessage Record>
    void feed(const Record& record) {
        feed(Record::kMessageId, encodeMessage(record).value().view());
    }
    // Tells the client of a user, and that he enters.
    void seat(const msgPlayerData& user);
    static msgPlayerData userData(UserId user, int16_t seat, const std::string& name);

    std::vector<TablePacket> sent(uint16_t id) const { return packetsOf(id, true); }
    std::vector<TablePacket> received(uint16_t id) const { return packetsOf(id, false); }
    // Both ways, in the order in which they set out. A test may clear it.
    std::vector<TablePacket> packets;
    // Runs once the client has handled a message.
    std::function<void(const TablePacket& packet)> onReceived;

    // Widgets. All but the first throw for a key that the layout lacks.

    // Null when there is none or it is of another class.
    template <typename Widget = GUI>
    Widget* widget(const std::string& key) const {
        return dynamic_cast<Widget*>(table_->GetCfgGui(key));
    }
    // Together with all its ancestors.
    bool isShown(const std::string& key) const;
    std::string textOf(const std::string& key) const;
    // What the picture digits of a number widget read.
    std::string numberOf(const std::string& key) const;
    // A real touch at its centre, and a frame.
    void tapWidget(const std::string& key) { tapWidget(require(key)); }
    void tapWidget(const GUI& target);
    // The own standing tile with that code, the drawn one first; null when there is none.
    MahUI* ownTile(Tile tile) const;

    // The commands of the layout's widgets, with their keys as captions. A test may clear it.
    std::vector<SentCommand> commands;
    // The keys that events have named and the layout lacks, without those that it lacks on purpose.
    std::set<std::string> unknownKeys;

private:
    class WatchedTable;

    uiGameArea& open(bool online);
    const GUI& require(const std::string& key) const;
    std::vector<TablePacket> packetsOf(uint16_t id, bool sent) const;

    TestDevice device_;
    RecordingRoot tableRoot_;
    uiGameArea* table_ = nullptr;
};
