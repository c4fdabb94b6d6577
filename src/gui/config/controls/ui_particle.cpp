/*
 * Starts a particle effect in a widget from settings read from a file or taken from a preset. Both
 * ways meet in startEffect, which looks up the texture, builds the node and gives it to the
 * widget. The remaining methods pass stop, reset and the full query on to that node through
 * withNode.
 */
#include "gui/config/controls/ui_particle.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "gui/core/nodes/widget_node.h"
#include "gui/core/resources/res_mgr.h"
#include "gui/core/widget/gui_atr.h"

using engine::ParticleSettings;
using engine::ParticleSystem;

DEFINE_RUNTIME_CLASS(uiParticle, GUI);

BOOL uiParticle::FromFile(LPCSTR caption, LPCSTR resName, LPCSTR file) {
    return startEffect(caption, resName, ParticleSettings::load(std::string(textOrEmpty(file))));
}

BOOL uiParticle::FromStyle(LPCSTR caption, LPCSTR resName, StyleParticle style, UINT total) {
    if (GetNode()) {
        return FALSE;
    }
    std::optional<ParticleSettings> settings = ParticleSettings::preset(style);
    if (settings && total != 0) {
        // The limit is applied while the count is still unsigned, so 4294967295 becomes
        // kMostParticles and not a negative int.
        settings->total = static_cast<int>(std::min<UINT>(total, ParticleSettings::kMostParticles));
    }
    return startEffect(caption, resName, settings);
}

BOOL uiParticle::startEffect(LPCSTR caption, LPCSTR resName, const std::optional<ParticleSettings>& settings) {
    const std::string name(textOrEmpty(resName));
    engine::Texture* texture = CResMgr::instance()->getTexture(name);
    // Settings that could not be had arrive as an empty optional, so one test before the node is
    // made covers both callers.
    if (!texture || !settings) {
        return FALSE;
    }
    auto* system = engine::make<WidgetNode<ParticleSystem>>(*settings);
    system->setTexture(texture);
    startWith(system, caption, GetOwner());
    m_lpAtr->SetResName(name.c_str());
    return TRUE;
}

void uiParticle::StopSystem() {
    withNode(&ParticleSystem::stop);
}

void uiParticle::ResetSystem() {
    withNode(&ParticleSystem::reset);
}

BOOL uiParticle::IsFull() {
    return withNode(&ParticleSystem::isFull);
}
