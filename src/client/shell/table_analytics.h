// What a table reports to the analytics services.
#pragma once

#include <cstdint>
#include <string>

// The numbers of the table's buttons.
namespace TableButton {
constexpr int32_t kStart = 10;
constexpr int32_t kChangeSeat = 11;
constexpr int32_t kChat = 13;
constexpr int32_t kTrust = 15;
}  // namespace TableButton

// A click on one of them.
void DataCollect_Fuc_UiGame(const std::string& label, int32_t button);

namespace table_analytics {

void reportGameStart();
void reportGameEnd();
void reportSeatChange(int32_t seatedPlayers);
void reportPhrase(int32_t position);
void reportEmotion(int32_t emotion);
void reportAllowance();

}  // namespace table_analytics
