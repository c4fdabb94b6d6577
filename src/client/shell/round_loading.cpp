/*
 * Makes a picture the face of a radial sweep that follows the tick clock. FromAnimate supplies the
 * picture, OnCreate builds the face from it, and DoLoading sets up a run that OnUpdate draws step
 * by step. Before the face exists, DoLoading and SetProgressPicStartPos do nothing.
 */
#include "client/shell/round_loading.h"

#include <memory>

#include "base/clock.h"
#include "engine/nodes/radial_progress.h"

DEFINE_RUNTIME_CLASS(uiRoundLoading, GUI);

BOOL uiRoundLoading::FromAnimate(LPCSTR caption, LPCSTR resName, LONG w, LONG h, HGUI owner, void* data) {
    auto picture = std::make_unique<GUI>();
    if (!picture->FromAnimate(caption, resName, w, h, this, data) || !Create(caption, w, h, owner, data)) {
        return FALSE;
    }
    picture_ = picture.get();
    return AppendChild(picture.release(), 0, 0);
}

BOOL uiRoundLoading::OnCreate(LONG /*w*/, LONG /*h*/) {
    if (picture_) {
        face_ = engine::RadialProgress::create(dynamic_cast<engine::Sprite*>(picture_->GetNode()));
        GetNode()->addChild(face_);
        SetProgressPicStartPos(0, 0);
        // Emptying the link makes later attachments keep the face that is already built.
        RemoveChild(std::exchange(picture_, {}).get(), TRUE);
    }
    return TRUE;
}

BOOL uiRoundLoading::SetProgressPicStartPos(FLOAT x, FLOAT y) {
    if (!face_) {
        return FALSE;
    }
    const engine::Size size = face_->contentSize();
    // Here y counts down from the top, while the node's own y counts up. In a widget 100 high, a
    // 40 by 40 face at 0, 0 gets its centre at 20, 80.
    const engine::Point corner = GetParent() ? engine::Point{x, GetGuiH() - y} : engine::Point{};
    face_->setPosition({corner.x + size.width / 2, corner.y - size.height / 2});
    return TRUE;
}

void uiRoundLoading::DoLoading(FLOAT seconds, FLOAT fromPercent, FLOAT toPercent, BOOL reverse) {
    if (!face_) {
        return;
    }
    running_ = true;
    startTick_ = GetTickCount();
    seconds_ = seconds;
    fromPercent_ = fromPercent;
    toPercent_ = toPercent;
    face_->setReversed(reverse);
}

BOOL uiRoundLoading::OnUpdate(FLOAT /*dt*/) {
    if (!running_) {
        return TRUE;
    }
    const FLOAT elapsed = static_cast<FLOAT>(GetTickCount() - startTick_) / 1000;
    // A length of 0 ends the run before it could divide. Going from 100 to 0 in 10 seconds, the
    // face shows 75 after 2.5.
    running_ = seconds_ > 0 && elapsed <= seconds_;
    face_->setPercentage(running_ ? fromPercent_ + elapsed / seconds_ * (toPercent_ - fromPercent_) : 0);
    return TRUE;
}
