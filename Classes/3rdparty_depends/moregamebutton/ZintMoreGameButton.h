// The more-games button that is made of the host's pictures, and stays hidden while the host has none.
#pragma once

#include "3rdparty_depends/ZintMoreGameDelegate.h"
#include "Prelude.h"
#include "scene/Sprite.h"

namespace engine {
class ClippingNode;
class Touch;
} // namespace engine

namespace velmira {

/// The large kind shows the icons of other games in turn; the small kind is one picture.
class ZintMoreGameButton final : public Sprite, public ZintMoreGameDelegate {
public:
    using ClickCall = std::function<void(ZintMoreGameButton*)>;

    static ZintMoreGameButton* create(bool small);
    explicit ZintMoreGameButton(bool small);
    ~ZintMoreGameButton() override;
    bool init() override;

    /// Puts the button in the parent's lower right corner; `raised` leaves room below it.
    void showButton(Node* parent, bool raised);
    void setClickCall(ClickCall call) { clickCall_ = std::move(call); }

    // A zero size puts the default back.
    Size getButtonSize() const { return buttonSize_; }
    void setButtonSize(Size size);
    Size getSmallButtonSize() const { return smallButtonSize_; }
    void setSmallButtonSize(Size size);
    void setIconSize(Size size);

    static bool isLandscape();
    /// The gaps to the right of the button and below it, in points.
    static Size getMarginSize(bool raised);

    /// Becomes the manager's delegate and has the host prepare its pictures.
    void updateButtonInfo();
    /// Takes the host's current pictures, if it has them, and reveals the button.
    void initButton();
    /// Reveals the button, once.
    void showButton();
    void changeIcon();
    void showParticleEffect(float /*seconds*/) {}
    void repeatFunc(float /*seconds*/) {}

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void downloadImagesFinished() override;

private:
    bool hostHasPictures() const;
    bool isUnder(const Touch& touch) const;
    void showFace(const std::string& picture, Size size);
    void showIcon(const std::string& picture);
    void makeIcon(const std::string& picture);
    float iconScale() const;
    void tint(Color color);
    void revealLarge();
    void revealSmall();

    ClickCall clickCall_;
    RefPtr<Sprite> icon_;
    RefPtr<ClippingNode> iconWindow_;
    Vec2 savedPosition_;
    bool small_ = false;
    bool revealed_ = false;
    Size smallButtonSize_;
    Size buttonSize_;
    Size iconSize_;
};

} // namespace velmira
