// What the play-time limit tells the analytics services, each a custom event and a report under "防沉迷".
#pragma once

#include <string>

namespace defend_analytics {

enum class Button { kVerify, kCancelInvitation, kCloseForm };

// A warning stage entered with its message, at the hours left when it begins.
void reportStage(int index, float hoursLeft);
void reportUpload(bool accepted);
void reportUploadTimedOut();
void reportButton(Button button);
void reportVerificationSent();
void reportVerification(bool verified, const std::string& message);

}  // namespace defend_analytics
