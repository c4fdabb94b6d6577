/*
 * Refills or clears the stored copy of a user's data and compares its ids; a false nickname
 * changes only this copy, not the user.
 */
#include "table/framework/framework_player.h"

#include "base/charset.h"
#include "base/format.h"
#include "base/text.h"

void CFrameworkPlayer::reset() {
    data_ = {};
    playState_ = tagPlayerState::kNone;
}

void CFrameworkPlayer::UpdatePlayer(UserRef user, int32_t falseNameMode) {
    if (!user) {
        return;
    }
    data_ = user->toPlayerData();
    if (falseNameMode == kFalseNamesOn) {
        // getSeat() reads the copy made just above, so seat 2 gives "玩家2号".
        copyGb2312ToField(data_.nickName, utf8ToGb2312(formatText("玩家%d号", getSeat())));
    }
}

bool CFrameworkPlayer::ComparePlayer(uint32_t brandId, uint32_t numberId) const {
    return getBrandID() == brandId && getNumberID() == numberId;
}
