/*
 * Creates sprites, empty or from an image file, and switches them between normal and grey drawing
 * by exchanging their shader program.
 */
#include "gui/core/nodes/sprite_ex.h"

CSpriteEx* CSpriteEx::create() {
    return engine::makeInitialised<CSpriteEx>([](CSpriteEx& sprite) { return sprite.init(); });
}

CSpriteEx* CSpriteEx::create(const std::string& file) {
    return engine::makeInitialised<CSpriteEx>([&](CSpriteEx& sprite) { return sprite.initWithFile(file); });
}

CSpriteEx* CSpriteEx::create(const std::string& file, const engine::Rect& rect) {
    return engine::makeInitialised<CSpriteEx>([&](CSpriteEx& sprite) { return sprite.initWithFile(file, rect); });
}

bool CSpriteEx::initWithTexture(engine::Texture* texture, const engine::Rect& rect) {
    // A sprite initialised again counts as not grey, so a following setGray(true) is not skipped
    // as unchanged but sets the grey program.
    m_bGray = false;
    return Sprite::initWithTexture(texture, rect);
}

// All grey sprites share one program, so that neighbours still go out as one draw call.
void CSpriteEx::setGray(bool gray) {
    if (gray != m_bGray) {
        m_bGray = gray;
        setProgram(gray ? engine::Program::grey() : engine::Program::standard());
    }
}
