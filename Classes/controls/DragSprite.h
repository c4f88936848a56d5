// A touch sprite that reports a drag: one start, every further step, and one end, also for a cancelled touch.
#pragma once

#include "controls/TouchSprite.h"

namespace velmira {

/// It only reports; moving the sprite to `sender.touch()->location()` is up to the listener.
class DragSprite : public TouchSprite {
public:
    void setOnBeganListener(Callback callback) { onBegan_ = std::move(callback); }
    void setOnMovedListener(Callback callback) { onMoved_ = std::move(callback); }
    void setOnEndedListener(Callback callback) { onEnded_ = std::move(callback); }

protected:
    void reportBegan(Touch& touch) { report(onBegan_, touch); }
    void reportMoved(Touch& touch) { report(onMoved_, touch); }
    void reportEnded(Touch& touch) { report(onEnded_, touch); }

private:
    Callback onBegan_;
    Callback onMoved_;
    Callback onEnded_;
};

} // namespace velmira
