// The animation board: the low strip along the bottom of the editor in animation mode, with which the designer
// records, plays, scrubs and clears the keyframe animation of the picked widget and saves it back. It holds a time
// line per property under a frame ruler, a fixed frame marker with the play and pause buttons, the record, rate and
// go-first buttons, the animation ID field and a hidden property field. Frame n lies 60·n pixels from the left end of
// the strip; the frame under the marker, at the left edge of the visible strip, is the current frame.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "gui/config/controls/ui_draw_ctrl.h"
#include "gui/config/record/weak_link.h"
#include "gui/core/animation/keyframe.h"
#include "gui/core/widget/gui_link.h"
#include "gui/editor/animation/scroll_callbacks.h"
#include "gui/editor/animation/ui_msg_box.h"

class CBinder;
class CCfg;
class uiBMText;
class uiBrowse;
class uiBtnGoFirst;
class uiBtnKeyframe;
class uiBtnNode;
class uiBtnPause;
class uiBtnPlay;
class uiBtnRecord;
class uiCfgItem;
class uiDragLine;
class uiDrawCrop;
class uiFocus;
class uiNode;
class uiTimeLine;

class uiAniBoard : public uiDrawCtrl, public ScrollCallBack, public AnchorCallBack, public MsgBoxCallBack {
public:
    DECLARE_RUNTIME_CLASS(uiAniBoard);

    // The pace of recording and playing: one frame per 1, 8, 32 or 999,999,999 sixtieths of a second. The last is
    // in effect never: frames then move only by hand.
    enum RECORD_RATE { kRateOne = 0, kRateEighth = 1, kRateThirtySecond = 2, kRateMax = 3 };

    // The widget as it was when editing began.
    struct AniStartState {
        tagPoint position{0, 0};
        BYTE alpha = 255;
        tagPoint scale{1.0f, 1.0f};
        float rotation = 0;
        uint32_t frame = 1;
        uint32_t color = 0xFFFFFFFF;
        tagPoint anchor{0.5f, 0.5f};

        void Reset() { *this = AniStartState(); }
    };

    // The seven lines, in the order of the table of properties.
    enum LINE { kPosLine, kAlphaLine, kScaleLine, kRotationLine, kFrameLine, kColorLine, kAnchorLine, kLineCount };

    // The last frame from which recording still moves on: frame 141 is the last that can be recorded.
    static constexpr UINT kLastRecordStart = 140;

    // Milliseconds of processor time by default. Tests put a clock of their own in its place; an empty function
    // brings processor time back.
    using TickSource = std::function<int32_t()>;
    static void SetTickSource(TickSource source);
    static int32_t GetTicks();

    // The widget base.

    BOOL Create(LPCSTR caption, LONG w, LONG h, HGUI owner, void* param) override;
    // Makes the save button on the parent, once.
    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(FLOAT dt) override;
    LONG OnChildCommand(HGUI child, UINT cmd, CommandParam wparam, CommandParam lparam) override;

    // The pickers, the selection frame and the question box. Each does nothing without an edited widget.

    void OnAnchorCallBack(tagPoint anchor) override;
    void OnScrollCallBack(SCROLL_TYPE type, float value) override;
    void OnScrollState(SCROLL_TYPE type, SCROLL_STATE state) override;
    virtual void OnFocusDragStart();
    virtual void OnFocusDragging();
    virtual void OnFocusDragDrop();
    void OnMsgBoxCallBack(uiMsgBox* box, signed char answer) override;

    // The edited widget.

    // While the board is shown, a new binding resets the board and loads the binding's animation.
    void SetCurBinder(CBinder* binder);
    CBinder* GetCurBinder() const { return binder_.get(); }
    // Loads the in-animation of the binding's record, when it names one.
    void ApplyBinder();

    // Transport and recording.

    void Reset();
    void Play();
    void Pause();
    void StartRecord();
    void StopRecord();
    void StartClear();
    void StopClear();
    void SetRecordRate(RECORD_RATE rate);
    RECORD_RATE GetRecordRate() const { return rate_; }
    // Samples the widget's value of the shown property into the frame.
    void Record(UINT frame);
    // Cuts the shown line at the frame.
    void Clear(UINT frame);
    // Applies the frame of every line to the widget and brings it under the marker.
    void GoFrame(UINT frame, int32_t step);
    // The same, but leaves out the line of that name: the one being recorded.
    void GoFrameIngnoreOne(UINT frame, const std::string& name);
    // Shows the line of that name and hides the others; the property field names it in any case.
    void ShowTimeLine(const std::string& name);
    // Lets the strip rest on a frame boundary and makes the frame under the marker current.
    void CheckLinePanelPos();
    // Brings the current frame under the marker.
    void ApplyLinePanelPos();

    // Animations.

    void ApplyAnimationID();
    void CreateAnimationForBinder(CBinder* binder);
    void ShowCreateAniMsgBox();
    // The first option of the animation menu: relative positions for "Pos", alpha with children for "Alpha".
    void SetCurExtYesNo(bool on);
    void SaveStartState();
    // Puts one property of the start state back; the second argument is not used.
    void LoadStartState(int32_t type, int32_t unused = 0);
    void SaveAniChange();
    void SaveChange(const std::string& name, const std::string& value);
    // "InAnimationID", "OutAnimationID" or "PlayAni" of the record; false for any other name.
    static bool GetStringFromCfg(const std::string& name, const CCfg* record, std::string& text);

    // State, for the shell and for tests.

    UINT GetCurFrame() const { return curFrame_; }
    UINT GetLastFrame() const { return lastFrame_; }
    bool IsPlaying() const { return playing_; }
    bool IsRecording() const { return recording_; }
    bool IsClearing() const { return clearing_; }
    bool IsRelativePos() const { return relativePos_ != 0; }
    bool IsAlphaWithChild() const { return alphaWithChild_ != 0; }
    bool HasStartState() const { return hasStartState_ != 0; }
    const AniStartState& GetStartState() const { return startState_; }

    uiTimeLine* GetTimeLine(LINE line) const { return lines_[line]; }
    uiTimeLine* GetTimeLine(const std::string& name) const;
    uiCfgItem* GetIDItem() const { return idItem_; }
    uiCfgItem* GetPropertyItem() const { return propertyItem_; }
    uiBtnRecord* GetBtnRecord() const { return record_; }
    uiBtnNode* GetRateButton(RECORD_RATE rate) const { return rateButtons_[rate]; }
    uiBMText* GetRateText(RECORD_RATE rate) const { return rateTexts_[rate]; }
    uiBtnPlay* GetBtnPlay() const { return play_; }
    uiBtnPause* GetBtnPause() const { return pause_; }
    uiBtnGoFirst* GetBtnGoFirst() const { return goFirst_; }
    uiBtnKeyframe* GetBtnKeyframe() const { return marker_; }
    uiBrowse* GetLinePanel() const { return strip_; }
    uiDragLine* GetDragLine() const { return ruler_; }
    uiNode* GetBtnSave() const;

private:
    // Building.
    bool CreateAllItem();
    bool createRateButtons();
    bool createStrip(LONG w, LONG h);
    bool createMarker(LONG h);

    // Transport.
    static double stepInterval(RECORD_RATE rate);
    bool stepDue(int32_t since) const;
    void updatePlaying();
    void updateRecording();
    void updateClearing();
    void moveStrip(float x);
    void goFirst();
    void onIdChosen(const std::string& text);
    void showChooseFirstNotice();

    // Saving.
    GUI* widget() const;
    uiFocus* focusFrame() const;
    void refitFocus() const;
    void growLastFrame(const uiTimeLine& line);
    void checkAnchor();

    std::string propertyName();

    uiBtnRecord* record_ = nullptr;
    std::array<uiBtnNode*, 4> rateButtons_{};
    std::array<uiBMText*, 4> rateTexts_{};
    uiBtnPlay* play_ = nullptr;
    uiBtnPause* pause_ = nullptr;
    uiBtnGoFirst* goFirst_ = nullptr;
    uiBtnKeyframe* marker_ = nullptr;
    std::array<uiTimeLine*, kLineCount> lines_{};
    uiDragLine* ruler_ = nullptr;
    uiDrawCrop* clip_ = nullptr;
    uiBrowse* strip_ = nullptr;
    uiCfgItem* idItem_ = nullptr;
    uiCfgItem* propertyItem_ = nullptr;
    // On the parent, which may let it go before the board.
    GuiLink save_;

    WeakLink<CBinder> binder_;
    UINT curFrame_ = 0;
    UINT lastFrame_ = 0;
    int32_t playTick_ = 0;
    bool playing_ = false;
    int32_t recordTick_ = 0;
    bool recording_ = false;
    int32_t clearTick_ = 0;
    bool clearing_ = false;
    UINT clearEnd_ = 0;
    RECORD_RATE rate_ = kRateEighth;
    signed char relativePos_ = 1;
    signed char alphaWithChild_ = 0;
    signed char hasStartState_ = 0;
    AniStartState startState_;
    tagPoint lastRecordPos_{0, 0};
};
