/*
 * Switches one panel of the security check together with their common backdrop, refreshing its
 * challenge text and emptying its answer fields where it has them. This happens on hiding as well
 * as on showing.
 */
#include "app/variants/eauth_ex.h"

#include "base/format.h"

void CEauthEx::ShowEAuthPanel(BOOL show, int panel) {
    SetRender(EauthKey::kBackdrop, show);
    switch (panel) {
        case EauthPanel::kCard:
            for (int n = 0; n < kCardPositions; ++n) {
                // Positions past the end of the challenge are blanked, so with two given, position
                // 2 and up lose any earlier text.
                SetText(formatText(EauthKey::kCardText, n),
                        n < static_cast<int>(cardPositions().size()) ? cardPositions()[n] : "");
                ClearText(formatText(EauthKey::kCardAnswer, n));
            }
            SetRender(EauthKey::kCard, show);
            break;
        case EauthPanel::kMobileToken:
            ClearText(EauthKey::kMobileAnswer);
            SetRender(EauthKey::kMobile, show);
            break;
        case EauthPanel::kMessageCode:
            SetRender(EauthKey::kMessage, show);
            break;
        case EauthPanel::kKey:
            SetText(EauthKey::kKeyText, keyPositionsText(keyChallenge()));
            ClearText(EauthKey::kKeyAnswer);
            SetRender(EauthKey::kKey, show);
            break;
        default:
            break;
    }
}
