// The tile widgets' layout types, and the handlers of their events.

#include "client/tiles/registry.h"
#include "client/tiles/meld_list_type.h"
#include "client/tiles/seat_type.h"
#include "gui/bindings/events/receiver.h"
#include "gui/bindings/events/tile_events.h"
#include "gui/config/types/widget_types.h"

namespace {

using namespace ClientInterface::EVENT::BASIC;

// Each entry joins the type name used in layouts to the record that holds its attributes and the
// widget class that applies them.
constexpr WidgetType kTypes[] = {
    widgetType<CMahUICfg, CCfgMahUI>("Mah"),
    widgetType<CHandMahUICfg, CCfgHandMahUI>("HandMah"),
    widgetType<CCombMahUICfg, CCfgCombMahUI>("CombMah"),
    widgetType<CPlayerMahUICfg, CCfgPlayerMahUI>("PlayerMah"),
    widgetType<COutMahUICfg, CCfgOutMahUI>("OutMah"),
    widgetType<CWallMahUICfg, CCfgWallMahUI>("WallMah"),
    widgetType<CShowingMahUICfg, CCfgShowingMahUI>("ShowingMah"),
    widgetType<CCombMahListUICfg, CCfgCombMahListUI>("CombMahList"),
};

// Like the other handlers that return a bool, it answers false when it refuses an event. The check
// comes first, so a refused event leaves the tiles on show as they were.
bool OnEventSetHandMahs(HandMahUI& row, const EventSetHandMahs& event) {
    if (!event.value.isValid()) {
        return false;
    }
    row.SetMahs(tilesOf(event.value));
    return true;
}

bool OnEventSetOutMahs(OutMahUI& area, const EventSetOutMahs& event) {
    if (!event.value.isValid()) {
        return false;
    }
    // The mode is passed on unchecked, because OutMahUI::SetMahs ignores values above kClear.
    area.SetMahs(tilesOf(event.value), event.mode);
    return true;
}

bool OnEventSetMahWalls(WallMahUI& wall, const EventSetWallMahs& event) {
    if (!event.value.isValid()) {
        return false;
    }
    wall.SetMahs(tilesOf(event.value));
    return true;
}

bool OnEventSetCombMahs(CombMahUI& meld, const EventSetCombMahs& event) {
    if (!event.isValid()) {
        return false;
    }
    meld.SetComb(meldOf(event));
    return true;
}

bool OnEventSetPlayerMahs(PlayerMahUI& seat, const EventSetPlayerMahs& event) {
    // The number of melds must be checked before the span below is formed, which would otherwise
    // reach past the end of the array.
    if (event.meldCount > std::size(event.melds) || !event.hand.value.isValid() || !event.drawn.value.isValid()) {
        return false;
    }
    // The melds are gathered here before the seat is touched, so one invalid meld refuses the
    // whole event and the seat keeps its old contents.
    ShownMelds melds;
    for (const EventSetCombMahs& meld : std::span(event.melds, event.meldCount)) {
        if (!meld.isValid()) {
            return false;
        }
        melds.push_back(meldOf(meld));
    }
    ShownTiles hand = tilesOf(event.hand.value);
    ShownTiles drawn = tilesOf(event.drawn.value);
    // The lists are local copies, since SetMahs may move the last tile of the hand to the drawn
    // ones. It also ignores kinds above kClear, so the kind needs no check here.
    seat.SetMahs(melds, hand, drawn, event.kind);
    return true;
}

bool OnEventSetAddCombListItem(CombMahListUI& list, const EventSetAddCombListItem& event) {
    if (!event.meld.isValid()) {
        return false;
    }
    list.AddListItem(meldOf(event.meld), event.value);
    return true;
}

void OnEventSetClearCombList(CombMahListUI& list, const EventSetClearCombList& /*event*/) {
    list.ClearList();
}

void OnEventSetShowingMah(ShowingMahjong& shown, const EventSetShowingMahs& event) {
    ShownTiles tiles;
    // The single value is wrapped as a span of one, so that the parser for tile arrays can read
    // it.
    ParseEventTMahs({&event.value, 1}, 1, tiles);
    shown.SetMahjong(tiles.front());
}

bool OnEventFlyShowingMah(CCfgUIEvent& receiver, const EventFlyShowingMahs& event) {
    auto* shown = receiver.find<ShowingMahjong>(event.key);
    // The target is looked up only once the shown tile is found, so a target that is not null also
    // means that shown can be used below.
    GUI* target = shown ? receiver.find(event.targetKey) : nullptr;
    if (auto* seat = dynamic_cast<PlayerMahUI*>(target)) {
        shown->FlyMahjong(seat, event.mode);
    } else if (auto* area = dynamic_cast<OutMahUI*>(target)) {
        shown->FlyMahjong(area, event.mode);
    }
    // A target that is neither a seat nor a discard area starts no flight, yet the event still
    // counts as handled.
    return target != nullptr;
}

bool OnEventSetHintMahsExist(GUI& widget, const EventSetHintMahsExist& event) {
    if (auto* seat = dynamic_cast<PlayerMahUI*>(&widget)) {
        // On a seat the hint reaches only the melds, not the standing tiles; on a discard area it
        // reaches every row.
        seat->ShowExist(event.mah, event.show);
    } else if (auto* area = dynamic_cast<OutMahUI*>(&widget)) {
        area->ShowExist(event.mah, event.show);
    } else {
        return false;
    }
    return true;
}

bool OnEventSetHintMahsAlready4(GUI& widget, const EventSetHintMahsAlready4& event) {
    if (auto* seat = dynamic_cast<PlayerMahUI*>(&widget)) {
        // This event can only switch the hint on. A seat needs both indexes, while a discard area
        // leaves meldIndex unused and counts tileIndex over all its discards.
        seat->ShowAlready4(event.meldIndex, event.tileIndex, event.mah, true);
    } else if (auto* area = dynamic_cast<OutMahUI*>(&widget)) {
        area->ShowAlready4(event.tileIndex, event.mah, true);
    } else {
        return false;
    }
    return true;
}

bool OnEventSetEnableOut(GUI& widget, const EventSetEnableOut& event) {
    if (auto* seat = dynamic_cast<PlayerMahUI*>(&widget)) {
        // The standing tiles lie in two rows, so both must be switched together. The comparison is
        // with TRUE, which is 1, so any other non-zero value disables.
        seat->GetHandMahUI()->SetEnableOut(event.value == TRUE);
        seat->GetDanFangUI()->SetEnableOut(event.value == TRUE);
    } else if (auto* area = dynamic_cast<OutMahUI*>(&widget)) {
        area->SetSubUIEnableOut(event.value == TRUE);
    } else {
        return false;
    }
    return true;
}

void OnEventOutChosenMah(PlayerMahUI& seat, const EventOutChosenMah& /*event*/) {
    HandMahUI* hand = seat.GetHandMahUI();
    // The chosen tile is looked up in the hand row alone; the row of the drawn tile is not asked.
    hand->OutMah(hand->GetChosenMahUI(), PlayedBy::kRequest);
}

// The event is not const because the answer is written into it. The hand and the drawn tile go
// into separate fields, and answered is set last, once both are filled.
void OnEventRequestPlayerMahsData(PlayerMahUI& seat, EventRequestPlayerMahsData& event) {
    ParseMahsTEvent(seat.GetHandMahs(), event.hand, event.handCount);
    ParseMahsTEvent(seat.GetDanFangUI()->GetMahs(), event.drawn.value.tiles, event.drawn.value.count);
    event.answered = TRUE;
}

// An entry names only its function; the widget and the event it serves follow from the function's
// parameter types. A new handler has to be listed here to be registered.
constexpr EventHandler kHandlers[] = {
    eventHandler<OnEventSetHandMahs>(),         eventHandler<OnEventSetOutMahs>(),
    eventHandler<OnEventSetMahWalls>(),         eventHandler<OnEventSetCombMahs>(),
    eventHandler<OnEventSetPlayerMahs>(),       eventHandler<OnEventSetAddCombListItem>(),
    eventHandler<OnEventSetClearCombList>(),    eventHandler<OnEventSetShowingMah>(),
    eventHandler<OnEventFlyShowingMah>(),       eventHandler<OnEventSetHintMahsExist>(),
    eventHandler<OnEventSetHintMahsAlready4>(), eventHandler<OnEventSetEnableOut>(),
    eventHandler<OnEventOutChosenMah>(),        eventHandler<OnEventRequestPlayerMahsData>(),
};

}  // namespace

void registerTileWidgets() {
    // Both tables have static storage, so they stay valid for as long as the program runs.
    registerWidgetTypes(kTypes);
    registerEventHandlers(kHandlers);
}
