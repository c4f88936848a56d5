// The action that shows a sprite's frames one after the other.
#pragma once

#include "scene/Action.h"

namespace engine {

class SpriteFrame;

enum class AfterAnimation { KeepLastFrame, RestoreFrame };

/// Null frames are left out. With RestoreFrame the sprite gets its earlier frame back at the end, or when the
/// action is stopped.
ActionPtr animate(RefVector<SpriteFrame> frames, float secondsPerFrame,
                  AfterAnimation after = AfterAnimation::KeepLastFrame);

} // namespace engine
