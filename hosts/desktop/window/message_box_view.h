// The system's message boxes, drawn over the game one at a time. A desktop's own dialogs would stop the frames, and
// may lack Chinese glyphs. Locations are in the design area, from its top left. GL thread only.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "desktop/services/surroundings.h"
#include "engine/scene/node.h"

namespace desktop {

class MessageBoxView {
public:
    void show(MessageBox box);
    // While a box shows, it takes all input.
    bool isShowing() const { return !boxes_.empty(); }

    void press(engine::Point location);
    void lift(engine::Point location);
    // Left and Right choose and Enter answers. Back is the last of several buttons.
    void keyDown(int key);

    // Draws over what the frame has drawn.
    void draw();
    // Drops the boxes unanswered, and their textures.
    void clear();

private:
    void build();
    std::optional<size_t> buttonAt(engine::Point location) const;
    void select(size_t button);
    void answer(size_t button);

    std::deque<MessageBox> boxes_;
    size_t selected_ = 0;
    std::optional<size_t> pressed_;

    // Of the first box; made when it is drawn.
    engine::RefPtr<engine::Node> picture_;
    std::vector<engine::Rect> buttonAreas_;
};

}  // namespace desktop
