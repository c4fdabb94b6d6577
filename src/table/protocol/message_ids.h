// The ids of the table messages. Each record names its own as kMessageId.
#pragma once

#include <cstdint>

namespace TableMsg {

// The framework's.
constexpr uint16_t kMessageBox = 1;
// PushBackStep stores an id as the type of a replay step, so these numbers live on in saved
// replays. Renumbering a message would change what its earlier recordings mean.
constexpr uint16_t kTableData = 2;
constexpr uint16_t kPlayerItem = 3;
constexpr uint16_t kPlayerData = 4;
constexpr uint16_t kPlayerDataEx = 5;
constexpr uint16_t kPlayerEnter = 6;
constexpr uint16_t kPlayerLeave = 7;
constexpr uint16_t kPlayerStart = 8;
constexpr uint16_t kPlayerTimer = 9;
constexpr uint16_t kStarted = 10;
constexpr uint16_t kEnding = 11;
constexpr uint16_t kQueryAction = 12;
constexpr uint16_t kReplyAction = 13;
constexpr uint16_t kReplyActionSetup = 14;
constexpr uint16_t kVideoLoginData = 15;
constexpr uint16_t kVideoID = 16;
constexpr uint16_t kShowBtn = 17;
constexpr uint16_t kAdUrl = 18;
constexpr uint16_t kBtnToRoom = 19;
constexpr uint16_t kTalkMsg = 20;
// 21 is skipped, so the framework's ids are not a gapless run.
constexpr uint16_t kFpHead = 22;
constexpr uint16_t kFpBody0 = 23;
constexpr uint16_t kFpBody1 = 24;
constexpr uint16_t kFpBody2 = 25;
constexpr uint16_t kFpBody3 = 26;

// Ids 0 and 256 belong to nobody.
constexpr uint16_t kLastFramework = 255;
// One above a multiple of 256, as are the starts of the two blocks below: 513 is 2 * 256 + 1, and
// 1025 is 4 * 256 + 1.
constexpr uint16_t kFirstGame = 257;

// Mahjong's.
constexpr uint16_t kStartGame = 513;
// GameStep has a kStartGame and a kEndGame too, with the values 1 and 12. Those are steps of a
// hand, not message ids.
constexpr uint16_t kEndGame = 514;
constexpr uint16_t kRelinkEnter = 515;
constexpr uint16_t kLookerEnter = 516;
constexpr uint16_t kTrust = 517;
constexpr uint16_t kPower = 518;
constexpr uint16_t kGameStep = 519;
constexpr uint16_t kClock = 520;
constexpr uint16_t kEndWait = 521;
constexpr uint16_t kSpecfReq = 522;
constexpr uint16_t kSpecfData = 523;
constexpr uint16_t kSpecfPower = 524;
constexpr uint16_t kSpecfHand = 525;
constexpr uint16_t kSpecfDanFang = 526;
constexpr uint16_t kSpecfWall = 527;
constexpr uint16_t kSpecfEnd = 528;
constexpr uint16_t kWallMah = 529;
constexpr uint16_t kOpenWall = 530;
constexpr uint16_t kInvldWall = 531;
constexpr uint16_t kThrowChip = 532;
constexpr uint16_t kTakeFirst = 533;
constexpr uint16_t kPlayerMah = 534;
constexpr uint16_t kPlayerBack = 535;
constexpr uint16_t kJoker = 536;
// This name and the four after it also exist in SubStep with other values: kReplace is 537 here
// and 11 there.
constexpr uint16_t kReplace = 537;
constexpr uint16_t kTake = 538;
constexpr uint16_t kPlay = 539;
constexpr uint16_t kCancel = 540;
constexpr uint16_t kHu = 541;
constexpr uint16_t kHuEx = 542;
constexpr uint16_t kAction = 543;
constexpr uint16_t kPanData = 544;
constexpr uint16_t kTurnData = 545;
constexpr uint16_t kFlower = 546;
constexpr uint16_t kOutMah = 547;
constexpr uint16_t kFanCnt = 548;
constexpr uint16_t kEndResult = 549;
constexpr uint16_t kTWait = 550;
constexpr uint16_t kJustWaiting = 551;
constexpr uint16_t kWaiting = 552;
constexpr uint16_t kPlayLmts = 553;
constexpr uint16_t kRobotLevel = 554;

// This game's.
constexpr uint16_t kTest = 1025;
constexpr uint16_t kResult = 1026;
// The records for kBankerShow, kWallUp and kPlayMahState are all SignalMessage, with one reserved
// byte as the body, so only the id tells them apart.
constexpr uint16_t kBankerShow = 1027;
constexpr uint16_t kWallUp = 1028;
constexpr uint16_t kMissionShow = 1029;
constexpr uint16_t kMission = 1030;
constexpr uint16_t kPlayMahState = 1031;
constexpr uint16_t kCpgIdx = 1032;
constexpr uint16_t kPlayIndex = 1033;
constexpr uint16_t kCanHuFan = 1034;
constexpr uint16_t kAddFan = 1035;
// kCWait and kPWait both use SeatMessage, a body of one seat byte; again the id alone makes the
// difference.
constexpr uint16_t kCWait = 1036;
constexpr uint16_t kPWait = 1037;
constexpr uint16_t kTypeScore = 1038;
constexpr uint16_t kEmotion = 1039;
constexpr uint16_t kPlayerPan = 1040;
constexpr uint16_t kActChoose = 1041;

}  // namespace TableMsg
