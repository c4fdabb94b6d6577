/*
 * Turns swipes and keys into directions and feeds each one to all registered sequences. A sequence
 * tracks several partial matches at once, so overlapping attempts are all followed. Completions
 * are reported to the current scene, which may change the registered sequences while it is being
 * told.
 */
#include "gui/core/scene/control_manager.h"

#include <algorithm>
#include <cmath>

#include "gui/core/widget/key_codes.h"

// Step 0 is never dropped, so any input can begin a new attempt. For the sequence Up, Down the
// positions go from {0} to {0, 1} on Up; Down then completes it, and Left would drop the 1. The
// loop runs over a copy because it adds and erases positions.
bool CControlCheck::CheckNext(Direction direction) {
    if (sequence_.empty()) {
        return false;
    }
    size_t completions = 0;
    for (const size_t step : std::vector(positions_)) {
        if (sequence_[step] != direction) {
            if (step != 0) {
                EraseIndex(step);
            }
        } else if (step + 1 < sequence_.size()) {
            positions_.push_back(step + 1);
        } else {
            ++completions;
        }
    }
    // Last, and from copies: the scene may remove this check.
    for (const UINT tag = tag_; completions > 0; --completions) {
        // The scene is fetched again for each report, since the previous one may have replaced it.
        if (CBaseScene* scene = CControlManager::sharedControlManager()->GetBaseScene()) {
            scene->controlSuccessCallback(tag);
        }
    }
    return true;
}

bool CControlCheck::EraseIndex(size_t step) {
    const auto found = std::find(positions_.begin(), positions_.end(), step);
    if (found == positions_.end()) {
        return false;
    }
    positions_.erase(found);
    return true;
}

CControlManager* CControlManager::sharedControlManager() {
    // Never destroyed: scenes that go at exit still sign off here.
    static auto* const manager = new CControlManager;
    return manager;
}

UINT CControlManager::AddControlList(const std::vector<Direction>& sequence) {
    const UINT id = nextId_++;
    checks_.try_emplace(id, sequence).first->second.SetTag(id);
    return id;
}

void CControlManager::RemoveControlList(UINT id) {
    checks_.erase(id);
}

// The longer axis decides, and a tie is vertical: a move of (30, -80) gives Up.
void CControlManager::TouchesEnded(tagPoint point) {
    const tagPoint move = point - touchStart_;
    const Direction horizontal = move.x < 0 ? Direction::kLeft : Direction::kRight;
    const Direction vertical = move.y < 0 ? Direction::kUp : Direction::kDown;
    onKeyDown(static_cast<int>(std::abs(move.x) > std::abs(move.y) ? horizontal : vertical), 0);
}

void CControlManager::onKeyDown(int code, int /*flags*/) {
    switch (static_cast<UINT>(code)) {
        case KeyCode::kUp:
        case static_cast<UINT>(Direction::kUp):
            return OnKeyUp();
        case KeyCode::kDown:
        case static_cast<UINT>(Direction::kDown):
            return OnKeyDown();
        case KeyCode::kLeft:
        case static_cast<UINT>(Direction::kLeft):
            return OnKeyLeft();
        case KeyCode::kRight:
        case static_cast<UINT>(Direction::kRight):
            return OnKeyRight();
        case KeyCode::kCenter:
        case KeyCode::kEnter:
            return OnKeyOK();
        default:
            return;
    }
}

void CControlManager::feed(Direction direction) {
    // By id, since the scene may add and remove sequences when it is told of one.
    const UINT end = nextId_;
    // Sequences added during this pass have ids from end upwards and wait for the next input. The
    // search by id goes on from 1 to 2 even if sequence 1 was removed meanwhile.
    for (auto check = checks_.begin(); check != checks_.end() && check->first < end;) {
        const UINT id = check->first;
        check->second.CheckNext(direction);
        check = checks_.upper_bound(id);
    }
}
