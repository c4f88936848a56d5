// Puts a picture into the device's photo album.
#pragma once

namespace engine {
class Image;
}

namespace velmira {

class AlumnAdapter final {
public:
    /// Saves a new JPEG in the game's album and has the host tell the player how it went.
    static void saveToAlumn(const engine::Image* image);
};

} // namespace velmira
