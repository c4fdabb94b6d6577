/*
 * Turns a host's user into the two forms that the table passes on: a UTF-8 nickname for composed
 * text and a msgPlayerData for clients. Both are read through the virtual getters at the time of
 * the call, so a result does not follow later changes. Texts go through textOrEmpty first, because
 * a getter such as getIPName may return null.
 */
#include "table/framework/user.h"

#include "base/charset.h"
#include "base/text.h"

std::string IUser::utf8NickName() const {
    return gb2312ToUtf8(textOrEmpty(getNickName()));
}

msgPlayerData IUser::toPlayerData() const {
    // Designated initializers must follow the order in which msgPlayerData declares its fields, so
    // a new field has to be entered at its place.
    msgPlayerData data{
        .brandId = getBrandID(),
        .numberId = getNumberID(),
        .sex = getSex(),
        .vipLevel = getVipID(),
        .bankRich = getBankRich(),
        .rights = getRight(),
        .charm = getCharm(),
        .contribution = getContribution(),
        .yuanBao = getYuanBao(),
        .family = getFamily(),
        .familyRank = getFamilyDatePower(),
        .faceId = getFaceID(),
        .playTypeScore = getPlayTypeScore(),
        .gameRich = getGameRich(),
        .gameScore = getGameScore(),
        .gameDou = getGameDou(),
        .experience = getGameExp(),
        .wins = getWin(),
        .losses = getLose(),
        .draws = getDraw(),
        .escapes = getEscape(),
        .state = getState(),
        .seat = getSeat(),
        .ip = getIP(),
        .netSpeed = getNetSpeed(),
        .clientType = getClientType(),
        .hardwareFlag = getHardWareFlag(),
        .breaksLeft = getLeftBreakCount(),
        .robot = isRobot(),
        .anonymous = isAnonymity(),
    };
    // The nickname goes in without the UTF-8 conversion that utf8NickName makes.
    copyGb2312ToField(data.platformNumber, textOrEmpty(getPTNumberID()));
    copyGb2312ToField(data.nickName, textOrEmpty(getNickName()));
    copyGb2312ToField(data.ipName, textOrEmpty(getIPName()));
    return data;
}
