// What the client's logic remembers besides the hand itself.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "gui/bindings/events/tile_display.h"
#include "mahjong/tiles/tile_list.h"

class CCMahJudge;
class CCMahLogic;
class CMahData;
class CMahRule;
class MainWnd;

// Names of sounds or animations by a key and the player's sex. Of several names one is drawn at random.
class CueTable {
public:
    void clear() { names_ = {}; }
    void append(int32_t key, bool male, const std::string& name) { names_[male][key].push_back(name); }
    bool pick(int32_t key, bool male, std::string& name) const;

private:
    // Most keys have one name: a table fills some hundred of them each time it opens.
    using Names = boost::container::small_vector<std::string, 1>;

    std::array<std::map<int32_t, Names>, 2> names_;
};

class CCLML {
public:
    explicit CCLML(CCMahLogic* logic = nullptr) { init(logic); }

    void init(CCMahLogic* logic) { logic_ = logic; }
    void reset();
    bool check() const { return getmj() && getmd() && getmr() && getfw(); }

    CCMahLogic* getcl() const { return logic_; }
    CCMahJudge* getmj() const;
    CMahData* getmd() const;
    CMahRule* getmr() const;
    MainWnd* getfw() const;

    // Whose tile area has that key.
    bool GetHandCardsLocal(std::string_view key, int& local) const;

    TileList pool;  // what may still be picked while arranging tiles
    TileList picked;
    Tile hintTile = TileCode::kNone;  // its copies are highlighted
    std::vector<ALREADY4DATA> allFourSeen;
    std::string waitAniKey;  // the animation that the table waits for
    CueTable tileSounds;
    CueTable actionSounds;
    CueTable actionAnimations;

private:
    CCMahLogic* logic_ = nullptr;
};
