// Recognises sequences of directions, entered by swipes or on the D-pad, and tells the current scene of each one
// that is completed. The scene layer feeds it only while CBaseScene::setNotifyControl is on.
#pragma once

#include <map>
#include <vector>

#include "gui/core/scene/base_scene.h"
#include "gui/core/widget/geometry.h"

// One registered sequence, and how far the input has come in it.
class CControlCheck {
public:
    using Direction = CBaseScene::CONTROL_TYPE;

    CControlCheck() = default;
    explicit CControlCheck(std::vector<Direction> sequence) : sequence_(std::move(sequence)) {}
    virtual ~CControlCheck() = default;

    void SetTag(UINT tag) { tag_ = tag; }
    UINT GetTag() const { return tag_; }

    // False for an empty sequence. A matched step stays open until an input fails it, so repeating the last
    // direction completes the sequence again.
    bool CheckNext(Direction direction);
    // Drops one partial match that waits at this step.
    bool EraseIndex(size_t step);

private:
    UINT tag_ = 0;
    std::vector<size_t> positions_ = {0};  // the step that each partial match waits for
    std::vector<Direction> sequence_;
};

class CControlManager {
public:
    using Direction = CControlCheck::Direction;

    static CControlManager* sharedControlManager();
    virtual ~CControlManager() = default;

    // Ids are never used twice.
    UINT AddControlList(const std::vector<Direction>& sequence);
    void RemoveControlList(UINT id);
    // Not owned; may be null.
    void SetBaseScene(CBaseScene* scene) { scene_ = scene; }
    CBaseScene* GetBaseScene() const { return scene_; }

    // Points have y growing downwards. A touch that does not move counts as a swipe down.
    void TouchesBegan(tagPoint point) { touchStart_ = point; }
    void TouchesEnded(tagPoint point);
    // Takes a key code or the number of a direction.
    void onKeyDown(int code, int flags);
    void OnKeyUp() { feed(Direction::kUp); }
    void OnKeyDown() { feed(Direction::kDown); }
    void OnKeyLeft() { feed(Direction::kLeft); }
    void OnKeyRight() { feed(Direction::kRight); }
    // No sequence contains it.
    void OnKeyOK() {}

private:
    void feed(Direction direction);

    tagPoint touchStart_;
    CBaseScene* scene_ = nullptr;
    std::map<UINT, CControlCheck> checks_;
    UINT nextId_ = 0;
};
