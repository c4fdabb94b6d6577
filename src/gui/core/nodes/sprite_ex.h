// The node of every plain widget: a sprite that can be drawn grey.
#pragma once

#include <string>

#include "engine/nodes/sprite.h"
#include "gui/core/nodes/widget_node.h"

class CSpriteEx : public HookedNode<engine::Sprite> {
public:
    // The release pool holds the result. Null when the file cannot be loaded.
    static CSpriteEx* create();
    static CSpriteEx* create(const std::string& file);
    static CSpriteEx* create(const std::string& file, const engine::Rect& rect);

    // Also ends the grey mode.
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect) override;

    // A grey sprite ignores its tint and its opacity.
    virtual void setGray(bool gray);
    virtual bool isGray() const { return m_bGray; }

private:
    bool m_bGray = false;
};
