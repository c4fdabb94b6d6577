// The key/value store in terms of std::string, and every key under which the game stores a value. A key that ends in
// "Format" is a printf format, one that ends in "Prefix" or "Suffix" is joined to the text named beside it.
//
// Two kinds of key are named elsewhere: the feature switches are stored under their own names (platform/model/
// features.h), and the quake alarm's key stands in bridge/sys_func.h, since the bridge reads it itself.
#pragma once

#include <string>

#include "platform/model/game_records.h"

namespace stored {

// The lobby server and area of the next start.

constexpr const char* kAreaId = "AREA_ID";
constexpr const char* kAreaTypeId = "AREA_TYPE_ID";
constexpr const char* kLobbyVersion = "LOBBY_VERSION";
constexpr const char* kKeyword = "KEYWORD";
// By the server's index, from 0.
constexpr const char* kServerIpFormat = "SRS_DATA_IP_%d";
constexpr const char* kServerPortFormat = "SRS_DATA_PORT_%d";
constexpr const char* kChannel = "KW_DATA_CHANNEL_TYPE";
// The second store, which outlasts a reinstallation, keeps the channel under the game's keyword and this.
constexpr const char* kChannelFileSuffix = "_channel.dat";
// A data file's digest, after the file's name.
constexpr const char* kFileDigestSuffix = "_MD5KEY";
// The day on which the player was last offered an update.
constexpr const char* kLastUpdateOffer = "KW_DATA_UPDATE_TIME";

// The player, as the lobby last told it.

// The player's money, in decimal.
constexpr const char* kCurrentScore = "KW_DATA_CUR_SCORE";
constexpr const char* kCurrentScoreII = "KW_DATA_CUR_SCORE_II";
constexpr const char* kCurrentNickname = "KW_DATA_CUR_RENAME";
constexpr const char* kCurrentSex = "KW_DATA_CUR_SEX";
// Then "_" and the player's number: the province and the city, with "|" between them.
constexpr const char* kCurrentCity = "KW_DATA_CUR_CITY";
// Then the player's number: the province and the city, joined.
constexpr const char* kProvinceCityPrefix = "USERINFOEX_PRO_CITY_";
// The phone number that the user centre submitted, and the one that a payment by text message used.
constexpr const char* kSubmittedPhone = "KW_DATA_PHONE";
constexpr const char* kPaymentPhone = "KW_DATA_TELNUM";
// The experience that the user centre showed last.
constexpr const char* kLevel = "KW_DATA_STORE_LIMT_LEVEL";

// The accounts that logged in on this device. The formats take the user type, and then the slot or the index.

constexpr const char* kAccountType = "KW_DATA_CUR_TYPE";
constexpr const char* kAccountName = "KW_DATA_CUR_NAME";
constexpr const char* kListedNameFormat = "KW_DATA_LIST_NAME_%d_%d";
constexpr const char* kListedIndexFormat = "KW_DATA_LIST_INDEX_%d";
constexpr const char* kSavedCountFormat = "KW_DATA_SAVE_COUNT_%d";
constexpr const char* kSavedNameFormat = "KW_DATA_SAVE_NAME_%d_%d";
constexpr const char* kSavedPasswordFormat = "KW_DATA_SAVE_KEY_%d_%d";
// Then the account: marks an account that the guest service gave.
constexpr const char* kGuestAccountPrefix = "IS_QUICK_ACCOUNT_";
// The area and the number of the player.
constexpr const char* kBoundPhoneFormat = "IS_BINDED_MOBILE_PHONE_%d_%d";
constexpr const char* kLastRoomFormat = "LAST_ENTER_ROOMAPPID_%d_%d";
// The area and the number of the player, the match and its base time.
constexpr const char* kReservationFormat = "MATCH%d_%d_%d_%d";
// The owner, the widget and the scene of a widget whose showing is kept.
constexpr const char* kRenderFormat = "%s_%s_%d";

// The settings.

constexpr const char* kMusic = "KW_DATA_MUSIC";
constexpr const char* kEffects = "KW_DATA_EFFECT";
constexpr const char* kLocalNetwork = "KW_DATA_LOCAL_LAN";
constexpr const char* kAnimate = "KW_DATA_ANIMATE";
constexpr const char* kPowerSaving = "KW_DATA_LESS_ELEC";
// A number other than 0 lets the table press its own start button.
constexpr const char* kAutoStart = "KW_DATA_AUTO_START";
constexpr const char* kAutoShare = "KW_DATA_AUTO_SHARE";

// The lobby's services.

// The daily sign-in's record, then "_" and the player's number.
constexpr const char* kSignInRecord = "KW_DATA_SIGNIN";
// The web-feature sign-in: today's flag, then "_", the player's number, the month and the day (the year is not part
// of it, so the same day of an earlier year counts as done); the week's record, then "_" and the player's number.
constexpr const char* kWebSignInFlag = "KW_DATA_VELMORA_SIGNIN_FALG";
constexpr const char* kWebSignInWeek = "KW_DATA_VELMORA_SIGNIN";
// The minutes played today, then "_" and the player's number.
constexpr const char* kPlayedMinutes = "KW_DATA_DEFNED_TIMES";
// The day of the last feedback and the feedbacks sent on it.
constexpr const char* kFeedbackDate = "KW_DATA_SUGGEST_DATE";
constexpr const char* kFeedbackCount = "KW_DATA_SUGGEST_TIMES";
// The announcement's text, under the key that the announcement's label also has.
constexpr const char* kAnnouncement = "KW_TEXT_ANNOUNCE_INFO";
// The prizes won in matches, which the Java side counts.
constexpr const char* kPrizeCount = "KW_DATA_PRIZE_NUM";
// The downloaded installer's file, its folder, and the mark of a finished download.
constexpr const char* kInstallerName = "KW_DATA_APKNAME";
constexpr const char* kInstallerPath = "KW_DATA_APKPATH";
constexpr const char* kInstallerComplete = "KW_DATA_DOWNLOADSUCCESS";
// Then a resource pack's name, its id and "_ZIP", or its type, "_GROUP" and its group.
constexpr const char* kResourcePackPrefix = "KW_DATA_RES_DOWN_";
// The orders whose deposits the store added to the score (lobby/services/store/credited_orders.h).
constexpr const char* kCreditedOrders = "KW_DATA_CREDITED_ORDERS";
// Then the product's id: the address of the product's picture, which is also the picture's file name.
constexpr const char* kProductPicturePrefix = "RechargePic-";
// The guides of the lobby that have played once.
constexpr const char* kRegistrationGuidePlayed = "KW_DATA_GUIDE_CHECK_REG";
constexpr const char* kActivityGuidePlayed = "KW_DATA_GUIDE_ACT";

// The lobby's NPCs and gift bags.

constexpr const char* kShownNpcs = "SHOWED_NPC_LIST";
constexpr const char* kShownGiftBags = "SHOWED_GIFT_BAG_LIST";
constexpr const char* kFirstOpenToday = "KW_TADAY_IS_FIRST_OPEN_APP";
constexpr const char* kDayNpcShown = "IS_HAD_SHOW_DAY_NPC";
constexpr const char* kDayNpcTouched = "IS_HAD_TOUCH_DAY_NPC";
// The gift bag's type.
constexpr const char* kGiftBagTouchedFormat = "TOUCH_NPC_GIFT_BAG_TIME_%d";
// The area and the number of the player.
constexpr const char* kPrizePoolFormat = "IS_PRIZE_POOL_HAD_MENORY_%d_%d";
constexpr const char* kServerTimeFormat = "SAVE_CUR_SVR_TIME_%d_%d";

// The analytics.

// 0 before the first start, 1 after it, and 2 after the first online game.
constexpr const char* kFirstGame = "TDKEY_FIRST_GAME";
constexpr const char* kFirstLogin = "TDKEY_FIRST_LOGIN";
constexpr const char* kDayStart = "TDKEY_CLOCK";
constexpr const char* kDay = "TDKEY_DATE";
constexpr const char* kDayDuration = "TDKEY_DAY_DURATION";
constexpr const char* kLastScene = "TDVALUE_SYSCLOSE_SCENE";
// The events kept while there was no network.
constexpr const char* kKeptEvents = "TDKEY_SAVE_LOCAL";
// The mark that a start sets and an orderly close takes back; also the name of the event that reports a start
// which finds it set.
constexpr const char* kAbnormalEnd = "程序异常退出";

// Empty when nothing is stored.
std::string load(const std::string& key);
// An empty value stores nothing.
void save(const std::string& key, const std::string& value);
void remove(const std::string& key);

// The stored servers are numbered from 0.
std::string serverIpKey(int index);
std::string serverPortKey(int index);
void saveServer(int index, const TSRSDATA& server);

}  // namespace stored
