/*
 * Builds the table's shells, seats the player and runs the table's clock. buildScreen picks one
 * online shell, one offline shell or one for each seat, and addShell puts each into shells_, whose
 * first entry lends the root its view. When the scene is entered, enterTable reads the static
 * flags to seat the player offline or to introduce the player online. From then on OnUpdate calls
 * onSecond about once a second for heartbeats and match countdowns.
 */
#include "app/table/flow_step.h"
#include "app/table/scene_game.h"
#include "app/table/ui_game.h"
#include "base/clock.h"
#include "base/log.h"
#include "bridge/sys_func.h"
#include "client/screen/ui_framework.h"
#include "engine/files/file_system.h"
#include "engine/scene/director.h"
#include "gui/core/widget/gui_helpers.h"
#include "lobby/net/lobby.h"
#include "lobby/services/hint.h"
#include "lobby/services/scene_flow.h"
#include "platform/model/game_data.h"

namespace {

constexpr uint32_t kRoomHeartbeatSeconds = 10;

// A square of side * side cells. The scale has to stay near 1 / side, because cellOffset divides
// the window by side while the shells are shrunk by scale.
struct Grid {
    size_t side;
    FLOAT scale;
};

constexpr Grid kSmallGrid = {2, 0.5f};
constexpr Grid kLargeGrid = {3, 0.3333f};

// From the window's centre to that of a row or column.
FLOAT cellOffset(const Grid& grid, size_t index, FLOAT extent) {
    const auto side = static_cast<FLOAT>(grid.side);
    // With side 3 and an extent of 900, indexes 0, 1 and 2 give -300, 0 and 300; with side 2,
    // indexes 0 and 1 give -225 and 225. An index past the end is held to the last cell.
    return (static_cast<FLOAT>(std::min(index, grid.side - 1)) - (side - 1) / 2) * extent / side;
}

}  // namespace

bool uiGame::buildScreen() {
    const engine::Size window = engine::Director::instance().windowSize();
    const LONG width = wholePixels(window.width);
    const LONG height = wholePixels(window.height);
    const bool built = !ms_bConsole                 ? addShell(uiFramework::createOnLine(width, height))
                       : model().GetIsMutiConsole() ? addShellForEachSeat(width, height)
                                                    : addShell(uiFramework::createConsole(width, height));
    if (!built) {
        WriteLog(0, "The table's shell could not be built");
        return false;
    }
    createHint();
    bindSingletons();
    bindProps();
    return true;
}

bool uiGame::addShell(uiFramework* shell) {
    if (!shell) {
        return false;
    }
    // Building a shell and its panels is one build: each picture and the templates are looked for once.
    const engine::files::SameAnswers oneLookPerPicture;
    shell->SetScene(this);
    if (!shell->OnInit()) {
        // The shell is in neither shells_ nor the widget tree yet, so it has to be released here.
        // Further down it is already a child, and a false OnInitEnd only fails the build.
        uiFramework::ReleaseFramework(shell);
        return false;
    }
    if (shells_.empty()) {
        SetShellView(shell->GetGameShell(), shell->GetGameView());
    }
    shells_.push_back(shell);
    AppendChild(shell, 0, 0);
    return shell->OnInitEnd();
}

bool uiGame::addShellForEachSeat(LONG width, LONG height) {
    // The seat count comes from the first shell, so seat 0 is built without asking: the left test
    // keeps front() off an empty vector. With four players the seats run from 0 to 3.
    for (int32_t seat = 0; seat == 0 || seat < shells_.front()->GetMaxPlayer(); ++seat) {
        if (!addShell(uiFramework::createMutiConsole(width, height, seat))) {
            return false;
        }
    }
    arrangeShells(static_cast<FLOAT>(width), static_cast<FLOAT>(height));
    // Seats everyone at once, after all shells stand. enterTable leaves this mode out of its own
    // UserEnter call for that reason.
    tellShells(&uiFramework::UserEnter, true);
    return true;
}

void uiGame::arrangeShells(FLOAT width, FLOAT height) {
    // Up to four shells fit the 2 by 2 grid; a fifth switches all of them to 3 by 3. Shell 5 there
    // sits in column 2 of row 1, counted from zero.
    const Grid& grid = shells_.size() > kSmallGrid.side * kSmallGrid.side ? kLargeGrid : kSmallGrid;
    for (size_t i = 0; i < shells_.size(); ++i) {
        GUI& widget = *shells_[i];
        widget.SetStartPos(cellOffset(grid, i % grid.side, width), cellOffset(grid, i / grid.side, height));
        widget.SetScaleX(grid.scale);
        widget.SetScaleY(grid.scale);
    }
}

void uiGame::enterTable() {
    // SceneGame::init sets ms_bInit and this clears it, so entering the same scene again does not
    // seat the player twice.
    if (ms_bInit && ms_bConsole && !model().GetIsMutiConsole()) {
        shells_.front()->UserEnter(false);
        ms_bInit = false;
    }
    tellShells(&uiFramework::OnEnter);
    SysFunc::RemoveLoadingView();
    if (ms_bStartOnLine && !ms_bConsole) {
        introducePlayer();
        if (!model().GetIsTempGameScene()) {
            lobby().ReqCheckClientVer(model().GetGameVersion());
        }
        // Spent after one use: a later online entry sends no introduction or version check until
        // startOnLine is called again.
        ms_bStartOnLine = false;
    }
}

void uiGame::introducePlayer() {
    const TLOBBYPLAYERDATA& self = model().GetSelfData();
    shells_.front()->SetSelfUserID(static_cast<uint32_t>(self.areaid), static_cast<uint32_t>(self.numid));
}

BOOL uiGame::OnUpdate(FLOAT dt) {
    // Unsigned subtraction holds when the tick count wraps: from 4294967000 to 100 it gives 396. A
    // long frame still counts as one second, as missed ones are not made up.
    if (const uint32_t now = GetTickCount(); now - tableTick_ > kSecond) {
        // Runs before the count goes up, so the first call sees 0, which every remainder test in
        // onSecond accepts. Heartbeats are thus due at counts 0, 10, 20 and so on.
        onSecond();
        ++tableSeconds_;
        tableTick_ = now;
    }
    return uiRoot::OnUpdate(dt);
}

void uiGame::onSecond() {
    if (model().GetIsTempGameScene()) {
        if (tableSeconds_ % kCalibrationSeconds == 0) {
            CalibrationMatchSvrTime();
        }
        ShowMatchStartDownTime();
        ShowWaitMatchStartPancel(model().GetTempGameSceneMatchID(), TRUE);
    } else if (tableSeconds_ % kRoomHeartbeatSeconds == 0 && isLoggedIn()) {
        lobby().SendRoomHeartBeat();
    }
}

int uiGame::StartCfgAni(BOOL in) {
    int milliseconds = 0;
    for (uiFramework* shell : shells_) {
        // Each shell is started, but only the last one's length survives; with no shells the
        // answer is 0.
        milliseconds = shell->StartCfgAni(in);
    }
    return milliseconds;
}

void uiGame::EnableAccelerometer() {
    scene_.setAccelerometerEnabled(true);
}

void uiGame::ReqConsoleToOnline() {
    GetHint()->ShowLoading(CFlowStep::sharedFlowStep()->AutoGoStep());
    ISceneFlow::goScene(SceneId::kOfflineTable, SceneId::kLobby, 0);
}

void uiGame::ReqConsoleResetGame() {
    ClearAllDui();
    // Leaves the offline table for the offline table, so a reset goes through the scene flow
    // instead of clearing the state in place.
    ISceneFlow::goScene(SceneId::kOfflineTable, SceneId::kOfflineTable, 0);
}
