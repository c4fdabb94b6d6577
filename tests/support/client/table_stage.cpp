/*
 * Runs the game's real table screen in a test and keeps a record of what goes in and out of it.
 * The stage's constructor sets up the engine's folders, widgets, resources and scene hooks, after
 * which an offline or online table can be opened; both ways go through one private function that
 * swaps the old table for the new. A subclass of the screen copies each packet and widget command
 * into the stage and then lets the real screen handle it, while requests to the surrounding scene
 * become text in the recording root. Messages that a test feeds take the same path as packets from
 * a server.
 */
#include "support/client/table_stage.h"
#include "support/gui/number_digits.h"

#include <stdexcept>

#include "base/charset.h"
#include "base/format.h"
#include "base/text.h"
#include "client/tiles/player_mah_ui.h"
#include "client/tiles/registry.h"
#include "engine/files/file_system.h"
#include "gui/bindings/events/receiver.h"
#include "gui/bindings/registry/registry.h"
#include "gui/config/client/events.h"
#include "gui/config/load/layout_cache.h"
#include "gui/config/record/layout_store.h"
#include "gui/core/animation/gui_animation.h"
#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/gui_atr.h"
#include "gui/core/widget/key_codes.h"
#include "gui/core/widget/tv_mode.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"
#include "table/flow/mah_logic.h"
#include "table/protocol/steps.h"

namespace {

const std::set<std::string> kAbsentOnPurpose = {
    // Widgets of the platform's other games, which the common table screen drives when a layout has them.
    "KW_BTN_OPEN_START_GAME",
    "KW_BTN_TASK",
    "KW_GUI_EMOTION_BACK",
    "KW_CHAT_PANEL_TEXT_CHAT_TO",
};

}  // namespace

void RecordingRoot::SendChatMsg(uint8_t kind, uint32_t /*color*/, uint32_t brandId, uint32_t numberId,
                                const std::string& text) {
    // The text arrives in GB2312 and is recorded in UTF-8, so a test can compare it with a plain
    // literal. The colour is left out of the record.
    record(formatText("Chat(%u,%u.%u,%s)", kind, brandId, numberId, gb2312ToUtf8(text).c_str()));
}

bool RecordingRoot::ExitRoom(int32_t code) {
    record(formatText("ExitRoom(%d)", code));
    return true;
}

void RecordingRoot::ReqCheckTime(int32_t kind, int32_t value) {
    record(formatText("ReqCheckTime(%d,%d)", kind, value));
}

// The game's screen, with everything that passes it written down.
class TableStage::WatchedTable final : public uiGameArea {
public:
    WatchedTable(TableStage& stage, bool online) : stage_(stage) {
        const Size size = stage.root().GetSize();
        Create("uiFramework", wholePixels(size.width), wholePixels(size.height), nullptr, nullptr);
        // Only an offline table joins a game by itself; an online one stays empty until the test
        // feeds it players.
        if (!online) {
            joinOfflineTable(0, false);
        }
    }

    void SendPacket(uint16_t id, const char* data, uint16_t length) override {
        // Noted before the real handling, so that a reply which the base class causes at once
        // stands after its request in the list.
        stage_.packets.push_back({id, {data, length}, true});
        uiGameArea::SendPacket(id, data, length);
    }

    void OnPacketFromServer(uint16_t id, const char* data, uint16_t length) override {
        // Kept as a local copy because the handling below may add packets or let a test clear the
        // list, and either would invalidate a reference into the vector. The callback runs last,
        // when the client's state already reflects the message.
        const TablePacket packet{id, {data, length}, false};
        stage_.packets.push_back(packet);
        uiGameArea::OnPacketFromServer(id, data, length);
        if (stage_.onReceived) {
            stage_.onReceived(packet);
        }
    }

    int OnEventChildCommand(IClientUnknown* sender, const char* record, UINT length) override {
        const auto event = readEvent<ClientInterface::EVENT::BASIC::EventChildCmd>(record, length).value();
        stage_.commands.push_back({std::string(fieldText(event.key)), event.command, event.wparam, event.lparam});
        return uiGameArea::OnEventChildCommand(sender, record, length);
    }

private:
    // The stage outlives its table, since its destructor closes the table first.
    TableStage& stage_;
};

TableStage::TableStage(int width, int height, bool tvMode) : GuiStage(width, height), device_(tvMode) {
    // The folders and search paths come before the loads below, which name their files without any
    // folder.
    engine::files::setFolders(assetsFolder(), writableFolder());
    if (tvMode) {
        engine::files::setSearchPaths({writableFolder() + "Resources", "TV"});
    }
    registerGenericWidgets();
    registerTileWidgets();
    CBaseScene::LoadRes("Pictures.xml");
    CBaseScene::LoadRes("Sounds.xml");
    GUIAnimation::InitAnimationMap("GUIAnimation.xml");
    // A change of scene is only written down, never carried out. Whatever scene is asked about,
    // the answer is the same layout node and folder.
    ISceneFlow::supply({
        .goScene = [this](
                       int32_t current, int32_t target,
                       int32_t unused) { tableRoot_.record(formatText("goScene(%d,%d,%d)", current, target, unused)); },
        .getSceneNode =
            [](int32_t /*scene*/, std::string& file, std::string& node, std::string& folder) {
                file = "FrameworkConfig.xml";
                node = "KW_FRAMEWORK";
                folder = "960-640";
            },
    });
    CCfgUIEvent::observeUnknownKeys([this](const std::string& key) {
        if (!kAbsentOnPurpose.contains(key)) {
            unknownKeys.insert(key);
        }
    });
}

TableStage::~TableStage() {
    // The table goes first, while the hooks and the layout data that it was built with are still
    // there. The rest is static and would otherwise carry over to the next stage in the same
    // process; the two hooks also hold a pointer to this stage.
    close();
    ISceneFlow::supply({});
    CCfgUIEvent::observeUnknownKeys({});
    GUIConfigRemoveCache();
    CLCFG::ms_UpdateCfgMap.clear();
    CLCFG::ms_GlobalResMap.clear();
    CLCFG::ms_GlobalDuiMap.clear();
    TVMode::ms_nTVMode = 0;
    *CGameData::shareGameData() = {};
}

uiGameArea& TableStage::open(bool online) {
    auto* opened = new WatchedTable(*this, online);
    opened->SetScene(&tableRoot_);
    if (!opened->OnInit()) {
        throw std::runtime_error("the table's layout cannot be built");
    }
    root().AppendChild(opened, 0, 0);
    opened->OnInitEnd();
    // At this point table_ still names the previous table, so this releases the old one and not
    // the one just opened. Assigning first would close the new table.
    close();
    table_ = opened;
    return *table_;
}

uiGameArea& TableStage::openOffline() {
    open(false).UserEnter(false);
    table_->OnEnter();
    step();
    return *table_;
}

uiGameArea& TableStage::openOnline(int16_t ownSeat) {
    TLOBBYPLAYERDATA& self = CGameData::shareGameData()->GetSelfData();
    // The own ids are in the lobby data before the table opens, and the table itself is told them
    // before either player is seated.
    self.areaid = static_cast<int32_t>(brandIdOf(kSelf));
    self.numid = static_cast<int32_t>(numberIdOf(kSelf));
    open(true).OnEnter();
    table_->SetSelfUserID(brandIdOf(kSelf), numberIdOf(kSelf));
    seat(userData(kSelf, ownSeat, "我"));
    // There are two seats, 0 and 1, so the opponent gets the other one: own seat 0 gives 1, and 1
    // gives 0.
    seat(userData(kOpponent, static_cast<int16_t>(1 - ownSeat), "对手"));
    step();
    return *table_;
}

void TableStage::close() {
    if (table_) {
        table_->OnExit();
        // The member is null before the release begins, so a further call finds no table and does
        // nothing.
        uiFramework::ReleaseFramework(std::exchange(table_, nullptr));
        CGAtr::releaseRemovedWidgets();
    }
}

bool TableStage::runUntil(const std::function<bool()>& condition, double seconds) {
    // Time is counted in frames, not by a real clock. The condition is tested before the first
    // frame and again after the last, so a limit of 0 merely asks whether it holds already.
    for (double passed = 0; !condition(); passed += kFrameSeconds) {
        if (passed >= seconds) {
            return false;
        }
        step();
    }
    return true;
}

void TableStage::startHand(const Deal& deal) {
    if (TVMode::isOn()) {
        key(KeyCode::kEnter);
    } else {
        tapWidget("KW_BTN_START_GAME");
    }
    const auto awaitStep = [this](int32_t wanted) {
        // The step is compared between frames and must match exactly: one that comes and goes
        // within a single frame is missed, and the wait then runs to its limit and throws.
        if (!runUntil([&] { return offlineLogic().GetLpData()->get_game_step_id() == wanted; })) {
            throw std::runtime_error("the hand does not reach step " + std::to_string(wanted));
        }
    };
    rigDeal(offlineLogic(), deal);
    offlineLogic().GetLpLogic()->SendPanData();  // the client has heard of another banker
    awaitStep(GameStep::kTakeFirst);
    rigDraws(offlineLogic(), deal.draws);
    awaitStep(GameStep::kPlayMah);
}

// Messages.

void TableStage::feed(uint16_t id, std::string_view body) {
    // The call reaches the watching subclass, so a fed message is recorded and triggers onReceived
    // like any other. The body must fit in 65535 bytes, the most that the 16-bit length can tell.
    table_->OnPacketFromServer(id, body.data(), static_cast<uint16_t>(body.size()));
}

msgPlayerData TableStage::userData(UserId user, int16_t seat, const std::string& name) {
    msgPlayerData data{.brandId = brandIdOf(user),
                       .numberId = numberIdOf(user),
                       .sex = '1',
                       .playTypeScore = 5000,
                       .state = UserState::kSeated,
                       .seat = seat};
    copyGb2312ToField(data.nickName, utf8ToGb2312(name));
    return data;
}

void TableStage::seat(const msgPlayerData& user) {
    // The three messages carry the same pair of ids, and the entry comes last, so it names a user
    // whom the client has already heard of.
    feed(user);
    feed(msgPlayerDataEx{.brandId = user.brandId, .numberId = user.numberId, .playState = tagPlayerState::kSeated});
    feed(msgPlayerEnter{.brandId = user.brandId, .numberId = user.numberId});
}

std::vector<TablePacket> TableStage::packetsOf(uint16_t id, bool sent) const {
    std::vector<TablePacket> found;
    for (const TablePacket& packet : packets) {
        if (packet.id == id && packet.sent == sent) {
            found.push_back(packet);
        }
    }
    return found;
}

// Widgets.

const GUI& TableStage::require(const std::string& key) const {
    const GUI* found = widget(key);
    if (!found) {
        throw std::logic_error("no widget is keyed " + key);
    }
    return *found;
}

bool TableStage::isShown(const std::string& key) const {
    const GUI* link = &require(key);
    // Climbs until a hidden link or the top. Only running past the top leaves null, so a visible
    // button in a hidden panel counts as not shown.
    while (link && link->IsVisible()) {
        link = link->GetParent();
    }
    return link == nullptr;
}

std::string TableStage::textOf(const std::string& key) const {
    // Called for its exception alone: a key that the layout lacks must not pass for a widget with
    // an empty text.
    require(key);
    return std::string(textOrEmpty(table_->GetText(key)));
}

std::string TableStage::numberOf(const std::string& key) const {
    return digitsShown(require(key));
}

void TableStage::tapWidget(const GUI& target) {
    Rect box;
    target.GetWorldRectInScale(box);
    // The touch is a point on the screen, the middle of the box: left 100 and width 40 give x 120.
    tap(box.left + box.width() / 2, box.top + box.height() / 2);
    step();
}

MahUI* TableStage::ownTile(Tile tile) const {
    const auto* area = widget<PlayerMahUI>("KW_PLAYER_MAH_1");
    MahUI* drawn = area->GetDanFangUI()->GetOneExist(tile);
    // The drawn tile is held apart from the rest of the hand, so an equal tile in the hand is
    // returned only when the drawn one does not match.
    return drawn ? drawn : area->GetHandMahUI()->GetOneExist(tile);
}
