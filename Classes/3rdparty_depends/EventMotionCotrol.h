// The host's switch between one finger at a time and many.
#pragma once

namespace velmira {

class EventMotionCotrol final {
public:
    static void setMultTouch(bool enabled);
};

} // namespace velmira
