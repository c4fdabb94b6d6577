// The rules of a table, and what the framework asks about the game.
#include <limits>

#include "base/format.h"
#include "mahjong/variant/mah_data_ex.h"
#include "table/flow/mah_logic.h"
#include "table/game/game_logic.h"

namespace {

// Sets a table up from its rule string and answers what the framework asks about waiting time,
// talk colours and the player list. onCreate builds the hand flow, gives it the rule string and
// then sets the flow's times from constants. After that readRules walks a list that pairs keys
// with fields of GameRules and corrects numbers outside their range. The results stay in rules_,
// where the settlement code finds its charges, caps and payments. The flow has to exist before its
// times or the mission rate can be set.
struct RuleRow {
    const char* key;
    int32_t GameRules::*field;
    int32_t whenMissing;
    int32_t lowest = std::numeric_limits<int32_t>::min();
    int32_t whenLower = 0;
    int32_t highest = std::numeric_limits<int32_t>::max();
};

constexpr RuleRow kNumberRules[] = {
    {"BasePlayTypeScore", &GameRules::baseScore, 1, 0, 1},
    {"BaseSubScore", &GameRules::baseSubScore, 1, 0, 0},
    {"ServicePayChange", &GameRules::serviceMode, GameRules::kFixedCharge},
    {"ServicePayProp", &GameRules::servicePercent, 0, 0, 0},
    {"ServicePayVipProp", &GameRules::vipServicePercent, 0, 0, 0},
    {"ServicePay", &GameRules::serviceCharge, 0, 0, 0},
    {"ServicePayVip", &GameRules::vipServiceCharge, 0, 0, 0},
    {"EscapeTimes", &GameRules::escaperPays, 10, 1, 10},
    {"UnEscapeTimes", &GameRules::opponentGains, 1, 1, 1},
    {"AddCap", &GameRules::maxDoublings, 5, 0, 5},
    {"IsMission", &GameRules::missionsOn, 1},
    {"MaxScore", &GameRules::maxScore, 150000, 150000, 150000},
    {"MissionRat", &GameRules::missionRate, kDefaultMissionRate, 3, 3, 300},
    {"IsChat", &GameRules::chatOn, 1},
    {"IsGod", &GameRules::godMode, 0, 0, 0},
};

// These replace what the rule string says.
namespace Seconds {
constexpr int32_t kToDiscard = 15;
constexpr int32_t kToClaim = 15;
constexpr int32_t kDeal = 6;
constexpr int32_t kResult = 3;
constexpr int32_t kInTrust = 1;
constexpr uint32_t kToPressStart = 30;
}  // namespace Seconds

constexpr uint32_t kSystemTalkColor = 0xFFFFE065;
constexpr uint32_t kOtherTalkColor = 0xFFFF7A68;

// The columns of the clients' player list, by the clients' ids.
using Columns = std::array<uint8_t, 11>;
constexpr int32_t kWealthPlayType = 1;
constexpr Columns kWealthColumns = {38, 37, 3, 2, 15, 33, 7, 18, 19, 20, 21};
constexpr Columns kScoreColumns = {38, 37, 3, 2, 14, 32, 7, 18, 19, 20, 21};
constexpr Columns kColumnWidths = {2, 2, 2, 70, 60, 60, 60, 60, 60, 60, 60};
constexpr char kNameColumn = 2;
// 200 does not fit a signed char, hence the explicit cast, which keeps the same eight bits.
constexpr auto kLoneColumnWidth = static_cast<char>(200);

}  // namespace

int32_t CGameLogic::onCreate(ITable* table, const std::string& rule) {
    CBaseLogic::onCreate(table, rule);
    CreateMahLogic();
    CSMahLogicSwitch::onCreate(rule);

    // Has to stay below the onCreate that hands the flow the rule string, or that call could set
    // the times again.
    CSMahLogic& flow = *GetLpLogic();
    flow.set_time_play_mah(Seconds::kToDiscard);
    flow.set_time_wait_action(Seconds::kToClaim);
    flow.set_time_take_first(Seconds::kDeal);
    flow.set_time_win_lost(Seconds::kResult);
    flow.set_time_trust(Seconds::kInTrust);

    debugLine("字串收取: " + rule);
    readRules(rule);
    // The flow's data keeps its own copy of the rate, so this has to follow readRules.
    GetLpDataEx()->mission_rate = rules_.missionRate;
    debugLine(formatText("底分：%d", rules_.baseScore));
    debugLine(formatText("任务：%d", rules_.missionsOn));
    debugLine(formatText("上帝：%d", rules_.godMode));
    return 0;
}

void CGameLogic::readRules(const std::string& rule) {
    GetLuaValue(rule, "PayUrl", rules_.payUrl);
    GetLuaValue(rule, "ShopUrl", rules_.shopUrl);
    for (const RuleRow& row : kNumberRules) {
        int32_t value = 0;
        GetLuaValue(rule, row.key, value, row.whenMissing);
        // A number below the lowest becomes whenLower, which need not be the lowest: EscapeTimes
        // of 0 gives 10, while MissionRat of 2 gives 3 and of 500 gives 300. MaxScore can only be
        // raised, as anything under 150000 turns into 150000. The whenMissing value goes through
        // the same check.
        rules_.*row.field = value < row.lowest ? row.whenLower : std::min(value, row.highest);
    }
    // These travel as bytes.
    for (int32_t* setting : {&rules_.serviceMode, &rules_.missionsOn, &rules_.chatOn}) {
        *setting = wireByte(*setting);
    }
}

uint32_t CGameLogic::GetWaitLastReadyTime() {
    return Seconds::kToPressStart;
}

uint32_t CGameLogic::GetTalkColor(uint8_t type) {
    return type == kSystemTalk ? kSystemTalkColor : kOtherTalkColor;
}

void CGameLogic::GetPlayerShowItems(std::span<char> ids, std::span<char> widths, uint8_t& count) {
    // The shortest of the three lengths bounds the writes, so smaller buffers get just the first
    // columns.
    const size_t columns = std::min({kColumnWidths.size(), ids.size(), widths.size()});
    if (options().falseName == kFalseNamesOn) {
        std::fill_n(ids.begin(), columns, kNameColumn);
        std::fill_n(widths.begin(), columns, kLoneColumnWidth);
        count = 1;
        return;
    }
    // Without a table the score columns are used. The two lists differ in their fifth and sixth
    // entries, 15 and 33 against 14 and 32.
    const bool forWealth = GetTable() && GetTable()->getPlayType() == kWealthPlayType;
    std::copy_n((forWealth ? kWealthColumns : kScoreColumns).begin(), columns, ids.begin());
    std::copy_n(kColumnWidths.begin(), columns, widths.begin());
    count = static_cast<uint8_t>(columns);
}
