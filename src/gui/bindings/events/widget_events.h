// The events that logic sends to widgets. Every record is packed, starts zeroed and begins with the widget's key; its
// length is part of the contract. Records are named after their sender in LCCFunc, which says what the fields mean.
// Fields lie at odd offsets: copy them, never bind a reference to one.
#pragma once

#include "gui/config/client/events.h"

namespace ClientInterface::EVENT::BASIC {

#pragma pack(push, 1)

// `kId` is static and takes no room in the record, so the bare event is just the 64 bytes of its
// key. As the base of an aggregate it is initialised first, which is what the leading `{}` in
// sendFields stands for.
template <UINT Id>
struct KeyEvent {
    static constexpr UINT kId = Id;
    char key[kEventKeySize] = {};
};

// The value serves both directions: askValue sends the record and then reads the same field for
// the answer.
template <UINT Id, typename Value>
struct ValueEvent : KeyEvent<Id> {
    Value value = {};
};

// The text lies in the record itself, so the length is fixed by `Size` however short the text is:
// EventGetResPath has 64 + 256 = 320 bytes.
template <UINT Id, size_t Size>
struct TextEvent : KeyEvent<Id> {
    char text[Size] = {};
};

// A position, a distance, a size or a scale.
template <UINT Id>
struct PointEvent : KeyEvent<Id> {
    FLOAT x = 0;
    FLOAT y = 0;
};

template <UINT Id>
struct RenderEvent : KeyEvent<Id> {
    BOOL render = FALSE;
    // Takes one byte of the 66 that the assertion below demands, so it has to stay.
    BOOL unused = FALSE;
};

// Showing, focus and hit tests.

using EventSetRender = RenderEvent<50>;
using EventSetCfgRender = RenderEvent<401>;
using EventSetVisible = ValueEvent<110, BOOL>;
using EventSetCapture = ValueEvent<111, BOOL>;
using EventIsRender = KeyEvent<114>;
using EventSetGray = ValueEvent<120, BOOL>;
using EventBringToTop = KeyEvent<122>;
using EventTestPointIn = PointEvent<123>;
using EventGetAlpha = ValueEvent<127, BYTE>;
using EventSetFocus = KeyEvent<137>;
using EventIsFocus = KeyEvent<138>;
using EventSetFlipX = ValueEvent<142, BOOL>;
using EventSetFlipY = ValueEvent<143, BOOL>;
using EventIsDragging = ValueEvent<144, BOOL>;

struct EventSetAlpha : KeyEvent<126> {
    BYTE alpha = 0;
    BOOL withChildren = FALSE;
};

// Geometry.

using EventSetSize = PointEvent<60>;
using EventGetSize = PointEvent<61>;
using EventSetStartPos = PointEvent<62>;
using EventGetStartPos = PointEvent<63>;
using EventSetOffset = PointEvent<102>;
using EventSetOffsetHorz = ValueEvent<103, FLOAT>;
using EventSetOffsetVert = ValueEvent<104, FLOAT>;
using EventGetOffset = PointEvent<124>;
using EventGetWorldPos = PointEvent<125>;
using EventSetScale = PointEvent<128>;
using EventGetScale = PointEvent<129>;
using EventGetParentScale = PointEvent<361>;
using EventSetWorldPos = PointEvent<364>;

struct EventSetReference : KeyEvent<362> {
    char referenceKey[kEventKeySize] = {};
    int32_t horizontal = 0;
    int32_t vertical = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// Pictures and animations.

template <UINT Id>
struct PlayEvent : KeyEvent<Id> {
    int32_t loops = 0;
    int32_t step = 0;
    BOOL mute = FALSE;
};

using EventReStartAni = PlayEvent<55>;
using EventPlayAni = PlayEvent<56>;
using EventSetInAnimation = ValueEvent<100, UINT>;
using EventSetOutAnimation = ValueEvent<101, UINT>;
using EventGetAniFrameTotal = ValueEvent<118, int32_t>;
using EventGoAniFrame = ValueEvent<119, int32_t>;
using EventGetResPath = TextEvent<139, kEventFileSize>;
using EventReStartAniByID = ValueEvent<360, UINT>;
using EventStopAni = ValueEvent<363, BOOL>;

struct EventFromTextureEx : KeyEvent<121> {
    char resource[kEventKeySize] = {};
    char file[kEventFileSize] = {};
};

struct EventReAttachAnimate : KeyEvent<145> {
    char resource[kEventKeySize] = {};
    BOOL keepSize = FALSE;
};

struct EventChipAni : KeyEvent<302> {
    // Has the size of a file name, unlike the `resource` of the two records above: 64 + 256 + 4 =
    // 324 bytes.
    char resource[kEventFileSize] = {};
    int32_t loops = 0;
};

// Automatic actions.

template <UINT Id>
struct MoveEvent : PointEvent<Id> {
    // The position belongs to the base, so the leading `{}` of sendFields covers x and y too, and
    // only the fields from here on can follow it.
    UINT frames = 0;
    UINT delay = 0;
    UINT notifyId = 0;
};

template <UINT Id>
struct FadeEvent : KeyEvent<Id> {
    UINT frames = 0;
    UINT delay = 0;
    BOOL withChildren = FALSE;
    BOOL changesVisibility = FALSE;
    // Lies at offset 74, behind 64 + 4 + 4 bytes and two flags of one byte, so it is not aligned.
    UINT notifyId = 0;
};

using EventAutoSlowDownMoveTo = MoveEvent<108>;
using EventAutoMoveTo = MoveEvent<109>;
using EventAutoFaceOut = FadeEvent<130>;
using EventAutoFaceIn = FadeEvent<131>;
using EventStopAction = ValueEvent<133, UINT>;
using EventIsAutoMoveing = ValueEvent<136, BOOL>;

struct EventAutoScaleTo : KeyEvent<132> {
    // Comes before x and y, while MoveEvent has it after them. Both records have 84 bytes, so the
    // length check would not notice a swap.
    UINT frames = 0;
    FLOAT x = 0;
    FLOAT y = 0;
    UINT delay = 0;
    UINT notifyId = 0;
};

struct EventAutoJumpTo : KeyEvent<359> {
    UINT frames = 0;
    FLOAT x = 0;
    FLOAT y = 0;
    int32_t height = 0;
    int32_t jumps = 0;
    UINT delay = 0;
};

// Layout attributes.

template <UINT Id>
struct AttributeEvent : KeyEvent<Id> {
    char name[kEventKeySize] = {};
    char value[kEventKeySize] = {};
};

using EventGetSelfAttribute = AttributeEvent<366>;

struct EventUpdateSelf : AttributeEvent<365> {
    BOOL arrange = FALSE;
};

// Texts.

constexpr size_t kEventTextSize = 1024;

using EventSetTextColor = ValueEvent<140, DWORD>;
using EventGetText = ValueEvent<202, const char*>;
using EventClearText = KeyEvent<203>;
using EventSetHolderText = ValueEvent<209, const char*>;
using EventShowScrollText = TextEvent<214, 10240>;
using EventSetMovingText = TextEvent<301, kEventTextSize>;

// The text sits in the base, so a leading `{}` leaves it empty and `value` is the first field
// after it: 64 + 1024 + 4 = 1092 bytes.
struct EventSetText : TextEvent<201, kEventTextSize> {
    UINT value = 0;
};

struct EventSetBorder : KeyEvent<141> {
    int32_t style = 0;
    DWORD color = 0;
};

// Numbers, clocks, buttons and boxes.

using EventSetEnabled = ValueEvent<200, BOOL>;
using EventKillClock = ValueEvent<206, UINT>;
using EventGetCheck = KeyEvent<207>;
using EventSetCheck = ValueEvent<208, UINT>;

struct EventSetNumber : TextEvent<204, kEventTextSize> {
    int32_t number = 0;
    BOOL withSign = FALSE;
};

struct EventNumberUI : KeyEvent<303> {
    int32_t number = 0;
    BOOL withSign = FALSE;
    BYTE style = 0;
};

struct EventSetNumberWithBits : KeyEvent<304> {
    int32_t number = 0;
    int32_t digits = 0;
    BOOL withSign = FALSE;
};

struct EventSetClock : KeyEvent<205> {
    UINT id = 0;
    UINT seconds = 0;
    int16_t local = 0;
};

struct EventShowMessageBox : KeyEvent<305> {
    BOOL onlyOk = FALSE;
    // The one-byte flag before it puts it at offset 65, so a handler has to copy it out.
    int32_t id = 0;
};

// Lists and scroll bars.

template <UINT Id>
struct ScrollRangeEvent : KeyEvent<Id> {
    int32_t range = 0;
    int32_t page = 0;
    int32_t line = 0;
};

using EventDeleteAllItems = KeyEvent<210>;
using EventEndPlaneRestItem = ValueEvent<308, int32_t>;
using EventSetScrollRange = ScrollRangeEvent<340>;
using EventGetScrollRange = ScrollRangeEvent<341>;
using EventSetScrollPos = ValueEvent<342, int32_t>;
using EventGetScrollPos = ValueEvent<343, int32_t>;

struct EventInsertItem : KeyEvent<211> {
    // Only the address travels, so the text has to live until the event has been handled.
    const char* text = nullptr;
    int32_t value = 0;
};

// All four strings lie in the record, so the sender's buffers may go once it is filled: 64 + 64 +
// 256 + 1024 + 256 + 4 = 1668 bytes.
struct EventEndPlaneUpdateItem : KeyEvent<307> {
    char itemKey[kEventKeySize] = {};
    char column[256] = {};
    char text[kEventTextSize] = {};
    char extra[256] = {};
    int32_t value = 0;
};

// Panels and their dynamic items.

using EventGetScrollPosX = ValueEvent<215, FLOAT>;
using EventGetScrollPosY = ValueEvent<216, FLOAT>;
using EventClearDuis = KeyEvent<350>;
using EventClearAllDui = KeyEvent<352>;
using EventPanelGetCount = ValueEvent<354, int32_t>;
using EventShowPanelDui = TextEvent<355, kEventKeySize>;
using EventArrangeGui = KeyEvent<400>;

struct EventAppendDui : KeyEvent<351> {
    char type[kEventKeySize] = {};
    char itemKey[kEventKeySize] = {};
    int32_t value = 0;
};

struct EventSortPanelDui : KeyEvent<356> {
    // Room for 32 keys of 64 bytes, all part of the record whatever `count` says: 64 + 2048 + 1 =
    // 2113 bytes. A sender has to stop at 32, although `count` could hold up to 255.
    char itemKeys[32][kEventKeySize] = {};
    BYTE count = 0;
};

struct EventScrollPanel : KeyEvent<357> {
    BYTE index = 0;
    FLOAT x = 0;
    FLOAT y = 0;
};

#pragma pack(pop)

// True when every listed record has exactly this size, so one wrong record fails its whole group.
// An empty list would also pass.
template <size_t Length, typename... Events>
constexpr bool kHaveLength = ((sizeof(Events) == Length) && ...);

// The packing is already switched off here, which does not matter: a layout is fixed where its
// record is defined. A field that changes a checked length breaks the build here, before sender
// and handler can disagree.
static_assert(kHaveLength<64, EventIsRender> && kHaveLength<65, EventSetVisible, EventGetAlpha>);
static_assert(kHaveLength<66, EventSetRender, EventSetAlpha> && kHaveLength<68, EventGoAniFrame>);
static_assert(kHaveLength<69, EventShowMessageBox> && kHaveLength<70, EventNumberUI>);
static_assert(kHaveLength<72, EventSetSize, EventSetBorder> && kHaveLength<74, EventSetClock>);
static_assert(kHaveLength<73, EventPlayAni, EventSetNumberWithBits, EventScrollPanel>);
static_assert(kHaveLength<76, EventSetScrollRange> && kHaveLength<78, EventAutoFaceIn>);
static_assert(kHaveLength<84, EventAutoMoveTo, EventAutoScaleTo> && kHaveLength<88, EventAutoJumpTo>);
static_assert(kHaveLength<128, EventShowPanelDui> && kHaveLength<129, EventReAttachAnimate>);
static_assert(kHaveLength<144, EventSetReference> && kHaveLength<196, EventAppendDui>);
static_assert(kHaveLength<192, EventGetSelfAttribute> && kHaveLength<193, EventUpdateSelf>);
static_assert(kHaveLength<320, EventGetResPath> && kHaveLength<324, EventChipAni>);
static_assert(kHaveLength<384, EventFromTextureEx> && kHaveLength<1088, EventSetMovingText>);
static_assert(kHaveLength<1092, EventSetText> && kHaveLength<1093, EventSetNumber>);
static_assert(kHaveLength<1668, EventEndPlaneUpdateItem> && kHaveLength<2113, EventSortPanelDui>);
static_assert(kHaveLength<10304, EventShowScrollText>);
// Records with a pointer have no single length, so its size is added: 72 and 76 bytes where a
// pointer has 8.
static_assert(kHaveLength<64 + sizeof(void*), EventGetText> && kHaveLength<68 + sizeof(void*), EventInsertItem>);

}  // namespace ClientInterface::EVENT::BASIC
