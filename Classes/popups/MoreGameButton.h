// The map's round more-games button, whose icon is renewed from the feed of other games.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

#include <string>

namespace engine {
class RenderTexture;
class Sprite;
class Touch;
} // namespace engine

namespace velmira {

class MoreGameButton final : public Node {
public:
    /// The frame lies over the icon. Without an icon file the button is hidden until a picture arrives.
    /// Null when the frame does not load.
    static MoreGameButton* create(const std::string& frameFile, const std::string& iconFile);
    using Node::init;
    bool init(const std::string& frameFile, const std::string& iconFile);

    /// Asks for a new icon every `interval` seconds.
    void startLoadIcon(float interval);
    /// Asks once.
    void startLoadIcon();
    void stopLoadIcon();
    void loadIcon();

    bool touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancled();

    /// Shows `picture`, if it is an Image, as the icon.
    void onLoadmoregameIconSucceed(Ref* picture);
    /// Draws the sprite once through the circular mask, so that nothing has to be clipped in every frame.
    static RenderTexture* toCircularCover(Sprite* sprite);

    /// When set, a tap calls it in place of opening the more-games screen.
    std::function<void(MoreGameButton*)> clickCallBack;

private:
    bool isInside(const Touch& touch, float inset) const;
    void addIcon(Sprite* icon, int z);
    void tintIcon(Color color);

    RefPtr<Sprite> iconSprite_;
};

} // namespace velmira
