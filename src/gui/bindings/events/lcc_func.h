// The sending end of the event bus: the base of every logic object that drives a screen. An operation names a widget
// by its layout key, fills one record on the stack and sends it through the view; the widget has acted when it returns.
//
// A bool is true when the widget took the event. Sending fails, silently, while the object is not wired, for a key
// that is unknown or longer than 63 bytes, and for a widget of another class. Texts are cut between characters.
// Durations are ticks of 1/60 s.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/bindings/events/tile_display.h"
#include "gui/config/client/client_interface.h"
#include "gui/core/widget/alignment.h"
#include "gui/core/widget/geometry.h"

class GUI;
namespace ClientInterface::EVENT::BASIC {
struct EventTMahs;
struct EventSetCombMahs;
struct EventRequestPlayerMahsData;
}  // namespace ClientInterface::EVENT::BASIC

// One cell of an end panel's list.
struct TTextListItem {
    std::string column;
    std::string text;
    std::string extra;
    int32_t value = 0;
};

using Cards = std::vector<BYTE>;

struct CardFlight {
    Cards cards;
    std::string targetKey;
    int32_t value = 0;
};

class LCCFunc {
public:
    using Key = std::string_view;
    using Text = std::string_view;

    virtual ~LCCFunc() = default;

    // Neither is owned. An override stores them through this one, then hands them on to the modules that it owns.
    virtual void SetShellView(IGameShell* shell, IGameView* view);
    virtual IGameView* GetGameView() const { return view_; }
    virtual IGameShell* GetGameShell() const { return shell_; }

    // The view's answer: 0, or -1. It may write into the record.
    template <typename Event>
    int Invoke(Event& event) {
        return invoke(Event::kId, reinterpret_cast<const char*>(&event), sizeof event);
    }

    // The screen.

    bool CreateCfgGui(Text file, Key screen, Text id);
    bool UpdateCfgGui(Text file, Key screen, Text id);
    // The empty key gives the widget below which the screen is built.
    virtual GUI* GetCfgGui(Key key);
    // The empty key lays out the whole screen.
    virtual bool ArrangeCfgGui(Key key);
    // The time of the longest animation started, in milliseconds, or -1.
    virtual int StartCfgAni(BOOL show);
    bool SetTVKeyFocus(Key key);
    // Changes an attribute of the layout record, and applies it. True also for an unknown key.
    bool UpdateSelf(Key key, Text name, Text value, BOOL arrange = FALSE);
    // Only "Render" is answered, with "T" or "F"; anything else gives an empty text.
    bool GetSelfAttribute(Key key, Text name, std::string& value);
    // Changes only the record of a button or a buffer.
    bool SetButtonCfgRender(Key key, BOOL render, BOOL unused = FALSE);

    // Showing, focus and hit tests.

    bool SetRender(Key key, BOOL render, BOOL unused = FALSE);
    bool IsRender(Key key);
    bool SetVisible(Key key, BOOL visible);
    bool SetCapture(Key key, BOOL capture);
    bool SetGray(Key key, BOOL gray);
    bool SetAlpha(Key key, BYTE alpha, BOOL withChildren);
    // 255 on failure.
    BYTE GetAlpha(Key key);
    bool SetFlipX(Key key, BOOL flip);
    bool SetFlipY(Key key, BOOL flip);
    bool BringToTop(Key key);
    bool SetFocus(Key key);
    bool IsFocus(Key key);
    bool TestPointIn(Key key, FLOAT x, FLOAT y);
    bool IsDragging(Key key);

    // Geometry. A failed GetSize or GetStartPos gives zeros; the other getters leave their outputs alone.

    bool SetSize(Key key, FLOAT width, FLOAT height);
    bool GetSize(Key key, FLOAT& width, FLOAT& height);
    bool GetSize(Key key, tagSize& size) { return GetSize(key, size.width, size.height); }
    bool SetStartPos(Key key, FLOAT x, FLOAT y);
    bool GetStartPos(Key key, FLOAT& x, FLOAT& y);
    bool GetStartPos(Key key, tagPoint& point) { return GetStartPos(key, point.x, point.y); }
    bool SetWorldPos(Key key, FLOAT x, FLOAT y);
    bool GetWorldPos(Key key, FLOAT& x, FLOAT& y);
    bool GetWorldPos(Key key, tagPoint& point) { return GetWorldPos(key, point.x, point.y); }
    // These three move the widget, and leave the layout offset of GetOffSet as it is.
    bool SetOffset(Key key, FLOAT dx, FLOAT dy);
    bool SetOffsetHorz(Key key, FLOAT dx);
    bool SetOffsetVert(Key key, FLOAT dy);
    bool GetOffSet(Key key, FLOAT& x, FLOAT& y);
    bool SetReference(Key key, Key reference, HOR_ALIGN horizontal, VER_ALIGN vertical, int32_t x, int32_t y);
    bool SetScale(Key key, FLOAT x, FLOAT y);
    bool SetScaleX(Key key, FLOAT x);
    bool SetScaleY(Key key, FLOAT y);
    bool GetScale(Key key, FLOAT& x, FLOAT& y);
    // The product of all the ancestors' scales.
    bool GetParentScale(Key key, FLOAT& x, FLOAT& y);

    // Pictures and animations. Negative loops play for ever, and 0 stops.

    bool ReStartAni(Key key, int32_t loops, int32_t step, BOOL mute);
    bool PlayAni(Key key, int32_t loops, int32_t step, BOOL mute);
    bool StopAni(Key key, BOOL withChildren);
    bool GoAniFrame(Key key, int32_t frame);
    int32_t GetAniFrameTotal(Key key);
    bool ReAttachAnimate(Key key, Text resource, BOOL keepSize);
    // Attaches, shows and plays.
    bool SetChipAni(Key key, Text resource, int32_t loops);
    bool FromTextureEx(Key key, Text resource, Text file);
    bool GetResPath(Key key, std::string& path);
    bool SetInAnimation(Key key, UINT animationId);
    bool SetOutAnimation(Key key, UINT animationId);
    bool ReStartAniByID(Key key, UINT animationId);

    // Automatic actions, with the arguments of the widget's own.

    bool AutoMoveTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId);
    bool AutoSlowDownMoveTo(Key key, FLOAT x, FLOAT y, UINT frames, UINT delay, UINT notifyId);
    bool AutoFaceIn(Key key, UINT frames, UINT delay, BOOL withChildren, BOOL showFirst, UINT notifyId);
    bool AutoFaceOut(Key key, UINT frames, UINT delay, BOOL withChildren, BOOL hide, UINT notifyId);
    bool AutoScaleTo(Key key, UINT frames, FLOAT x, FLOAT y, UINT delay, UINT notifyId);
    bool AutoJumpTo(Key key, UINT frames, FLOAT x, FLOAT y, int32_t height, int32_t jumps, UINT delay);
    bool StopAction(Key key, UINT type);
    bool IsAutoMoving(Key key);

    // Texts.

    // A number widget takes the text's leading number.
    bool SetText(Key key, Text text, UINT unused = 0);
    // The widget's own text, valid until it changes; null on failure.
    const char* GetText(Key key);
    bool GetText(Key key, const char*& text);
    bool ClearText(Key key);
    bool SetHolderText(Key key, const std::string& text);
    // Bitmap text only.
    bool SetTextColor(Key key, DWORD color);
    bool SetBorder(Key key, int32_t style, DWORD color);
    bool SetMovingText(Key key, Text text);
    bool ShowScrollText(Key key, Text message);

    // Numbers, clocks, buttons and boxes.

    bool SetNumber(Key key, int32_t number, BOOL withSign);
    bool SetNumberUI(Key key, int32_t number, BOOL withSign, BYTE style);
    bool SetNumberWithBits(Key key, int32_t number, int32_t digits, BOOL withSign);
    bool SetClock(Key key, int16_t local, UINT id, UINT seconds);
    bool SetClock(Key key, UINT id, UINT seconds) { return SetClock(key, 0, id, seconds); }
    bool KillClock(Key key, UINT id);
    bool SetEnabled(Key key, BOOL enabled);
    bool SetCheck(Key key, UINT check);
    bool GetCheck(Key key);
    // The box hands the id back with its commands.
    bool ShowMessageBox(Key key, BOOL onlyOk, int32_t id);

    // Lists and scroll bars. The getters give -1 on failure.

    bool InsertItem(Key key, const std::string& text, int32_t value);
    bool DeleteAllItems(Key key);
    // No widget acts on these two.
    bool SetEndPlaneItem(Key key, Key row, const TTextListItem& item);
    bool SetEndPlaneItemRest(Key key, BOOL flag);
    bool SetScrollBarRange(Key key, int32_t range, int32_t page, int32_t line);
    int32_t GetScrollBarRange(Key key);
    int32_t GetScrollBarPage(Key key);
    int32_t GetScrollBarLine(Key key);
    bool SetScrollBarPos(Key key, int32_t position);
    int32_t GetScrollBarPos(Key key);

    // Panels and dynamic items.

    // Under a panel the value comes back with a tap. Under any other widget the item goes below its other children.
    bool AppendDui(Key key, Text templateType, Key itemKey, int32_t value);
    bool ClearDuis(Key key);
    bool ClearAllDui();
    // Counts the buttons inside the items too.
    int32_t GetPanelCount(Key key);
    bool ShowPanelDui(Key key, Key itemKey);
    bool SortPanelDui(Key key, const std::vector<std::string>& itemKeys);
    bool ScrollPanel(Key key, BYTE index, tagPoint offset);
    bool Arrange(Key key);
    bool GetScrollPosX(Key key, FLOAT& position);
    bool GetScrollPosY(Key key, FLOAT& position);

    // Tiles.

    bool SetPlayerMahs(Key key, const ShownMelds& melds, const ShownTiles& hand, const ShownTiles& drawn, BYTE kind);
    bool RequestPlayerMahsData(Key key, ClientInterface::EVENT::BASIC::EventRequestPlayerMahsData& answer);
    bool SetHandMahs(Key key, const ShownTiles& tiles);
    bool SetOutMahs(Key key, const ShownTiles& tiles, BYTE mode);
    bool SetMahWalls(Key key, const ShownTiles& places);
    bool SetShowingMah(Key key, const TMAH_C& tile);
    bool FlyShowingMah(Key key, Key target, BYTE mode);
    bool SetClearCombList(Key key);
    bool SetAddCombListItem(Key key, const TCOMB_C& meld, UINT value);
    bool SetHintMahExist(Key key, BYTE mah, BOOL show, BYTE area);
    bool SetHintMahAlready4(Key key, const ALREADY4DATA& place, BYTE unused);
    bool SetEnableOut(Key key, BOOL enable);
    bool OutChosenMahs(Key key);

    // These two are false, and leave the count alone, for an empty list.
    static bool MahsToEventTMahs(const ShownTiles& tiles, std::span<ClientInterface::EVENT::BASIC::EventTMahs> array,
                                 BYTE& count);
    static bool CombCSToEventTCombMahs(const ShownMelds& melds,
                                       std::span<ClientInterface::EVENT::BASIC::EventSetCombMahs> array, BYTE& count);
    // Appends.
    static bool EventTMahsToMahs(std::span<const ClientInterface::EVENT::BASIC::EventTMahs> array, BYTE count,
                                 ShownTiles& tiles);

    // Cards. The handlers of the flights and of the special cards answer 1, so those senders always report false.

    bool SetCards(Key key, const Cards& cards);
    bool GetCards(Key key, Cards& cards);
    bool SetCheckedCards(Key key, const Cards& cards);
    bool GetCheckedCards(Key key, Cards& cards);
    bool GetCheckedCardsEx(Key key, Cards& cards);
    bool FlyCards(Key key, Key target, const Cards& cards, int32_t value);
    bool FlyCards(Key key, Key target, const Cards& cards, int32_t value, const Cards& data, BOOL flag);
    bool FlyCards(Key key, const std::vector<CardFlight>& flights);
    bool FlyDragCards(Key key, BYTE value);
    bool SetSpecialCards(Key key, BYTE first, BYTE second, int16_t third, BYTE unused);
    bool CardsListClearItem(Key key);
    bool CardsListAppendItem(Key key, const Cards& cards, Text text, int32_t value);

    // Into an array, as far as it goes. The 8-bit form is false, and leaves the count alone, from 256 cards on.
    static bool cards_cards(const Cards& cards, std::span<BYTE> array, int16_t& count);
    static bool cards_cards(const Cards& cards, std::span<BYTE> array, BYTE& count);
    // Out of an array, by a count of either width.
    static bool cards_cards(std::span<const BYTE> array, int count, Cards& cards);

private:
    int invoke(UINT id, const char* record, UINT length);

    IGameView* view_ = nullptr;
    IGameShell* shell_ = nullptr;
};
