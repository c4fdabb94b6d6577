// What a judge answers to a question or a move: success, or the first reason it found to refuse.
#pragma once

namespace JudgeCode {
constexpr int kOk = 0;
constexpr int kNotCreated = 1;   // the judge has no store yet
constexpr int kBadArgument = 2;  // a seat out of range, or a meld that does not match the table
constexpr int kSwitchedOff = 3;  // for the table, or for this seat
constexpr int kPassed = 4;
constexpr int kWrongState = 5;
constexpr int kWrongSeat = 6;
constexpr int kWaiting = 7;  // the seat has declared a ready hand
constexpr int kTilesMissing = 8;
constexpr int kTileLimited = 9;
constexpr int kNoMeld = 10;
constexpr int kJokerBarred = 11;
constexpr int kJokerPairWait = 12;  // such a hand wins only on its own draw
constexpr int kNoShape = 13;        // neither winning nor ready
constexpr int kBelowMinimumFan = 14;
constexpr int kNoDrawnTile = 16;
constexpr int kNoReadyDiscard = 17;
constexpr int kWinNotDeclared = 18;
constexpr int kForbidden = 19;
constexpr int kAlreadyWon = 20;
}  // namespace JudgeCode
