/*
 * Plays closing and then standby as soon as it is built, until `open` replaces both with the
 * opening animation; without a skeleton it shows nothing.
 */
#include "framework/LoadingCurtain.h"

#include "animation/SkeletonNode.h"
#include "core/Screen.h"

namespace velmira {

bool LoadingCurtain::init() {
    setPosition(Screen::get().visibleSize().centre());
    skeleton_ = SkeletonNode::create("loading2");
    if (skeleton_) {
        skeleton_->addAnimation(0, "in", false);
        skeleton_->addAnimation(0, "standby", false);
        addChild(skeleton_);
    }
    return true;
}

void LoadingCurtain::open() {
    if (skeleton_)
        skeleton_->setAnimation(0, "out", false);
}

} // namespace velmira
