// The process-wide pool of pattern testers. Fan counters come and go with every table; their testers are kept.
// Nothing here is locked: one thread at a time.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "mahjong/fan/testers/tester_table.h"

// The idle testers of one class, reused first in, first out.
class CMFTRecyc {
public:
    explicit CMFTRecyc(TesterFactory make) : make_(make) {}

    std::unique_ptr<_IsFanType> take();
    void giveBack(std::unique_ptr<_IsFanType> tester) { idle_.push_back(std::move(tester)); }

private:
    TesterFactory make_;
    std::vector<std::unique_ptr<_IsFanType>> idle_;  // the next one first; there are never many
};

// The pool of the generic testers.
class CMFTRecycMng {
public:
    // Makes this game's pool. The caller owns it until ReleaseMFTRecycMng, which accepts null.
    static CMFTRecycMng* CreateMFTRecycMng();
    static void ReleaseMFTRecycMng(CMFTRecycMng* manager);

    CMFTRecycMng();
    virtual ~CMFTRecycMng() = default;

    // The caller owns the tester. Null for an unknown id.
    virtual _IsFanType* get_fan_func(int32_t id);
    // Takes the tester over, or answers false and leaves it to the caller.
    virtual bool release_fan_func(_IsFanType* tester);

protected:
    void addTesters(std::span<const TesterRow> rows);

private:
    using Pool = std::pair<int32_t, CMFTRecyc>;

    // Null for an unknown id.
    CMFTRecyc* poolOf(int32_t id);

    // By id. Every table makes a pool of some two hundred of them, which a list makes in one allocation.
    std::vector<Pool> lists_;
};

// The same with this game's own testers.
class CMFTRecycMngEx : public CMFTRecycMng {
public:
    CMFTRecycMngEx();
};

// Each user starts and ends its use once; the pool lives while it has users. Both return how many there are.
int init_mft_recyc();
int done_mft_recyc();

// get_fan_func and release_fan_func of the process's pool: null and false while there is none.
_IsFanType* create_fan_func(int32_t id);
bool release_fan_func(_IsFanType* tester);

// Holds a tester, and gives it back to the pool at the end. One that the pool refuses is deleted.
struct TesterReturn {
    void operator()(_IsFanType* tester) const;
};
using PooledTester = std::unique_ptr<_IsFanType, TesterReturn>;
