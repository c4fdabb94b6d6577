// The game's activities: a lobby panel whose list items cycle through three logos, and a page that opens over the
// sizing area "KW_WEB_SIZE_ACT", measured once. Closing steps back from a page to the list first, when there is one.
#pragma once

#include "lobby/services/info/activity.h"

class CActivityEx : public CActivity {
public:
    int OnUICommand(Key key, UINT command, CommandParam wparam, CommandParam lparam) override;
    int UpdateActivity(int index) override;
    void ShowWebPage() override;

    // Measures the page's area and draws the sizing widget unscaled. False, and nothing measured, for a widget that
    // is missing or scaled to nothing.
    virtual bool InitWebSize();

    bool webSizeMeasured() const { return webSized_ != 0; }

private:
    float webHeight_ = 0;
    float webWidth_ = 0;
    float webX_ = 0;
    float webY_ = 0;
    signed char webSized_ = 0;
};
