// A particle effect with a texture from the resource manager. Create it with FromFile or FromStyle.
#pragma once

#include "engine/particles/particle_settings.h"
#include "gui/config/controls/node_control.h"

namespace engine {
class ParticleSystem;
}

class uiParticle : public NodeControl<engine::ParticleSystem> {
public:
    using StyleParticle = engine::ParticlePreset;

    DECLARE_RUNTIME_CLASS(uiParticle);

    // A failure changes nothing.
    virtual BOOL FromFile(LPCSTR caption, LPCSTR resName, LPCSTR file);
    // Only for a widget that has no node yet. A total of 0 is the effect's own count.
    virtual BOOL FromStyle(LPCSTR caption, LPCSTR resName, StyleParticle style, UINT total);

    virtual void StopSystem();
    virtual void ResetSystem();
    virtual BOOL IsFull();

private:
    BOOL startEffect(LPCSTR caption, LPCSTR resName, const std::optional<engine::ParticleSettings>& settings);
};
