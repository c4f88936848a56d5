// A picture that is pressed. Its size, and so its touch area, is that of its normal picture.
#pragma once

#include "ui/Widget.h"

#include <string>

namespace engine {

class Sprite;

class Button final : public Widget {
public:
    /// Without a pressed picture, the normal one swells a little under the finger.
    static Button* create(const std::string& normalPicture, const std::string& pressedPicture = {});

    void setNormalPicture(const std::string& file);
    void setPressedPicture(const std::string& file);
    const std::string& normalPicture() const { return normalFile_; }

    void setGlobalZ(float z) override;

private:
    void onPressedChanged() override;
    void replacePicture(Sprite*& picture, const std::string& file);

    std::string normalFile_;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
};

} // namespace engine
