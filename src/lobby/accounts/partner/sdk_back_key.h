// The Back key of the channels whose SDK has its own way out of the game.
#pragma once

class CThirtSDKLogic {
public:
    // Made on the first call with the factory, and kept until released.
    static CThirtSDKLogic* ShareThirtSDKLogic();
    // The caller owns the result.
    static CThirtSDKLogic* CreateThirtSDKLogic();
    static void ReleaseThirtSDKLogic(CThirtSDKLogic* logic);

    virtual ~CThirtSDKLogic() = default;

    // True when the partner's SDK took the key; the screen then leaves it alone.
    virtual bool onKeyBackClicked();
};
