// A frame animation and its frames seen in whole pixels, as the tile and card widgets measure them.
#pragma once

#include <string_view>

#include "base/types.h"

struct AniFrame;
struct Animate;

// One frame. The setters of delay, offset and opacity return the value that they replace.
class AniUnit {
public:
    virtual ~AniUnit() = default;

    virtual LONG SetDelayTime(LONG ticks) = 0;
    virtual LONG GetDelayTime() const = 0;

    virtual LONG SetOffsetX(LONG x) = 0;
    virtual LONG GetOffsetX() const = 0;
    virtual LONG SetOffsetY(LONG y) = 0;
    virtual LONG GetOffsetY() const = 0;

    virtual BOOL SetTexture(LPCSTR name) = 0;
    virtual LPCSTR GetTexture() const = 0;
    virtual BOOL HasTexture() const = 0;

    virtual BOOL SetSurface(LONG x, LONG y, LONG w, LONG h) = 0;
    virtual LONG GetSurfaceX() const = 0;
    virtual LONG GetSurfaceY() const = 0;
    virtual LONG GetSurfaceW() const = 0;
    virtual LONG GetSurfaceH() const = 0;

    virtual BYTE SetAlpha(BYTE alpha) = 0;
    virtual BYTE GetAlpha() const = 0;

    virtual LPCSTR SetEffect(LPCSTR name) = 0;
    virtual LPCSTR GetEffect() const = 0;
    virtual BOOL HasEffect() const = 0;
};

// Without a frame it answers 0 or null, and 255 for the opacity.
class ResAniUnit : public AniUnit {
public:
    void SetAniFrame(AniFrame* frame) { frame_ = frame; }
    AniFrame* GetAniFrame() const { return frame_; }

    LONG SetDelayTime(LONG ticks) override;
    LONG GetDelayTime() const override;

    LONG SetOffsetX(LONG x) override;
    LONG GetOffsetX() const override;
    LONG SetOffsetY(LONG y) override;
    LONG GetOffsetY() const override;

    // Always answers FALSE.
    BOOL SetTexture(LPCSTR name) override;
    LPCSTR GetTexture() const override;
    BOOL HasTexture() const override;

    BOOL SetSurface(LONG x, LONG y, LONG w, LONG h) override;
    LONG GetSurfaceX() const override;
    LONG GetSurfaceY() const override;
    LONG GetSurfaceW() const override;
    LONG GetSurfaceH() const override;

    BYTE SetAlpha(BYTE alpha) override;
    BYTE GetAlpha() const override;

    // Answers its argument.
    LPCSTR SetEffect(LPCSTR name) override;
    LPCSTR GetEffect() const override;
    BOOL HasEffect() const override;

private:
    AniFrame* frame_ = nullptr;
};

// Without an animation it answers 0 or null.
class ResAniInfo {
public:
    virtual ~ResAniInfo() = default;

    void SetAnimate(Animate* animate) { animate_ = animate; }
    Animate* GetAnimate() const { return animate_; }

    virtual void SetAniSize(LONG w, LONG h);
    virtual LONG GetAniSizeW() const;
    virtual LONG GetAniSizeH() const;
    // Every frame has the animation's size, whatever the index.
    virtual LONG QueryAniSafeW(UINT index) const;
    virtual LONG QueryAniSafeH(UINT index) const;

    virtual UINT GetTotalFrames() const;
    virtual UINT GetCountFrames() const;
    // One view serves all callers: it is valid until the next call.
    virtual AniUnit* AniUnitByIndex(UINT index) const;

    // The frame list belongs to the resource manager, so these refuse.
    virtual AniUnit* AniUnitCreate(UINT index);
    virtual BOOL AniUnitErase(UINT index);
    virtual BOOL AniUnitClear();

private:
    Animate* animate_ = nullptr;
};

// Null for an unknown name. One view serves all callers: it is valid until the next call.
ResAniInfo* AnimateByResname(std::string_view name);
