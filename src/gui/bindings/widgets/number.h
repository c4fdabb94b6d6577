// An integer in picture digits, one child widget for each. The picture has a row of twelve frames for every style:
// the digits, a plus and a minus.
#pragma once

#include <array>

#include "gui/core/widget/gui.h"

class uiNumber : public GUI {
public:
    DECLARE_RUNTIME_CLASS(uiNumber);

    // The picture is that of the digits; the number takes the size of one.
    BOOL FromAnimate(LPCSTR caption, LPCSTR res, LONG w, LONG h, HGUI owner, void* data) override;
    // False for a slot that has its widget already.
    BOOL CreateNumberGui(int slot, LPCSTR res);

    // Up to nine digits without a sign, eight with one. False, and nothing changes, for any other number.
    virtual BOOL SetNumber(int number, BOOL withSign);
    // Fills an unsigned number up to `bits` places with zeros.
    virtual BOOL SetNumberWithBits(int number, int bits, BOOL withSign);
    virtual void ArrangeNumber();

    // Counts from the next number on.
    void setStyle(BYTE style) { style_ = style; }

    LONG OnChildCommand(HGUI /*child*/, UINT /*command*/, CommandParam /*wparam*/, CommandParam /*lparam*/) override {
        return 1;
    }

private:
    static constexpr int kSlots = 10;

    BOOL show(int number, int places, BOOL withSign);

    std::array<GUI*, kSlots> digits_ = {};
    BYTE style_ = 0;
};
