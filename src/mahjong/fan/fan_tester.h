// The base of the pattern testers: one stateless class for each fan id, which reads the hand through its owner.
#pragma once

#include "mahjong/tiles/mah_base_func.h"

class CMahData;
class CMahFan;
class CMahRule;

class _IsFanType : public CMahBaseFunc {
public:
    // A tester from the pool still points to its last owner, which may be gone: bind it before asking it.
    virtual void init(CMahFan* owner) { owner_ = owner; }

    // Null, or seat 0, while unbound.
    virtual CMahFan* getmf() const { return owner_; }
    virtual CMahData* getmd() const;
    virtual CMahRule* getmr() const;
    virtual Seat getseat() const;

    virtual int32_t getid() const = 0;

    // How often the pattern occurs in the owner's current split. `full` is true while the split is being scored,
    // and false when the owner only asks whether the fan is there.
    virtual int16_t operator()(Seat /*seat*/, bool /*full*/) { return 0; }

private:
    CMahFan* owner_ = nullptr;
};
