/*
 * Draws a sound or animation name from tables kept by key and sex, and passes on the logic's own
 * objects, or null while no logic is set.
 */
#include "client/logic/local_state.h"

#include "base/random.h"
#include "client/logic/c_mah_logic.h"
#include "client/logic/logic_keys.h"

bool CueTable::pick(int32_t key, bool male, std::string& name) const {
    name.clear();
    const auto found = names_[male].find(key);
    if (found == names_[male].end()) {
        return false;
    }
    const Names& names = found->second;
    // A list comes into being with its first name, so the modulo never divides by zero.
    name = names.size() == 1 ? names.front() : names[static_cast<size_t>(clientRandom().next()) % names.size()];
    return true;
}

void CCLML::reset() {
    hintTile = TileCode::kNone;
    allFourSeen.clear();
    tileSounds.clear();
    actionSounds.clear();
    actionAnimations.clear();
}

CCMahJudge* CCLML::getmj() const {
    return logic_ ? logic_->getmj() : nullptr;
}

CMahData* CCLML::getmd() const {
    return logic_ ? logic_->getmd() : nullptr;
}

CMahRule* CCLML::getmr() const {
    return logic_ ? logic_->getmr() : nullptr;
}

MainWnd* CCLML::getfw() const {
    return logic_ ? logic_->getfw() : nullptr;
}

bool CCLML::GetHandCardsLocal(std::string_view key, int& local) const {
    // check() is tested before getmd() is used, so without a table the answer is false and local
    // stays untouched.
    for (int each = 0; check() && each < getmd()->get_max_player(); ++each) {
        if (key == numberedKey(TableKey::kPlayerTiles, each)) {
            local = each;
            return true;
        }
    }
    return false;
}
