// A vertical strip of numbered parts of which one is current: the tab strip of the layout tree view.
#pragma once

#include <vector>

#include "gui/editor/kit/kit_drawing.h"

class uiBMText;

class uiSlider : public uiDrawCtrl {
public:
    DECLARE_RUNTIME_CLASS(uiSlider);

    static constexpr int kNoFocus = -1;

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    void OnMouseLeave() override;
    void OnMouseLButton(FLOAT x, FLOAT y, UINT state) override;

    // Replaces the labels by those of parts 0 to count-1, each centred in its band.
    void SetParts(int count, BYTE current);
    // Marks the band of a part, or none.
    void FocusPart(int part);
    uiBMText* GetPartText(size_t index) const { return index < labels_.size() ? labels_[index] : nullptr; }
    BYTE GetCurrentPart() const { return current_; }
    void Refresh();
    void SetClickState(int state);
    int GetClickState() const { return clickState_; }

private:
    int clickState_ = 0;
    BYTE current_ = 0;
    int focus_ = kNoFocus;
    std::vector<uiBMText*> labels_;
};
