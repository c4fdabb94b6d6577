/*
 * Turns the raw numbers and GB2312 texts of a player's record into UTF-8 names, titles and
 * proportions. The titles lie in static tables shared by all players, which LoadXml empties, so a
 * title is empty text until something fills them. The proportions share one count of finished
 * games, which only the escapes widen.
 */
#include "client/shell/player_library.h"

#include "base/charset.h"
#include "base/text.h"
#include "client/shell/main_wnd.h"

namespace {

const std::string& titleFor(int64_t value, const PlayerLibrary::Titles& titles, const std::string& highest) {
    // The first key not below the value wins: with titles at 100 and 500, 100 earns the first, 101
    // the second, and 501 the highest.
    const auto found = titles.lower_bound(value);
    return found != titles.end() ? found->second : highest;
}

float proportion(int32_t count, int64_t total) {
    return total == 0 ? 0 : static_cast<float>(count) / static_cast<float>(total);
}

}  // namespace

void PlayerLibrary::LoadXml() {
    for (Titles* titles : {&ms_mapRichTitle, &ms_mapScoreTitle, &ms_mapExpTitle}) {
        titles->clear();
    }
    for (std::string* title : {&ms_strMaxRichTitle, &ms_strMaxScoreTitle, &ms_strMaxExpTitle}) {
        title->clear();
    }
}

const char* PlayerLibrary::getPTNumberID() const {
    static std::string text;
    text = gb2312ToUtf8(fieldText(data_.platformNumber));
    return text.c_str();
}

const char* PlayerLibrary::getNickName() const {
    static std::string text;
    text = gb2312ToUtf8(fieldText(data_.nickName));
    return text.c_str();
}

bool PlayerLibrary::IsMale() const {
    // Without a shell, IsMale and IsFemale both answer true.
    return !shell_ || shell_->IsMale(data_.sex);
}

bool PlayerLibrary::IsFemale() const {
    return !shell_ || shell_->IsFemale(data_.sex);
}

std::string PlayerLibrary::GetTitleMoney() const {
    return titleFor(data_.gameRich, ms_mapRichTitle, ms_strMaxRichTitle);
}

std::string PlayerLibrary::GetTitleScore() const {
    return titleFor(data_.gameScore, ms_mapScoreTitle, ms_strMaxScoreTitle);
}

std::string PlayerLibrary::GetTitleExp() const {
    return titleFor(data_.experience, ms_mapExpTitle, ms_strMaxExpTitle);
}

float PlayerLibrary::GetWinPro() const {
    return proportion(data_.wins, finishedGames());
}

float PlayerLibrary::GetLosePro() const {
    return proportion(data_.losses, finishedGames());
}

float PlayerLibrary::GetDrawPro() const {
    return proportion(data_.draws, finishedGames());
}

float PlayerLibrary::GetEscapePro() const {
    // 2 escapes beside 8 finished games give 0.2.
    return proportion(data_.escapes, finishedGames() + data_.escapes);
}
