/*
 * Builds a panel with the message on it, gives it one sequence that slides it in, waits and slides
 * it out, and hands it to the Director as the overlay.
 */
#include "desktop/AlertBanner.h"

#include "core/Screen.h"
#include "scene/Actions.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

namespace desktop {
namespace {

using namespace engine;

constexpr const char* kPanel = "host/alert.png";
constexpr Rect kTextArea{112, 22, 490, 84};
constexpr Color kTextColor{122, 62, 110};
constexpr float kFontSize = 21;
constexpr float kSlideSeconds = 0.35f;
constexpr float kStaySeconds = 3.5f;

} // namespace

void showAlertBanner(const std::string& message) {
    Label* text = Label::create(message, Label::kSystemFont, kFontSize);
    text->centreIn(kTextArea.size);
    text->setPosition(kTextArea.centre());
    text->setColor(kTextColor);

    Sprite* panel = Sprite::create(kPanel);
    panel->addChild(text);
    // The panel's bottom edge sits on the top edge of the visible area, so it starts just out of
    // sight and a drop of its own height brings it fully in.
    panel->setAnchor({0.5f, 0});
    panel->setPosition(Screen::get().visibleSize().pointAt({0.5f, 1}));

    const Vec2 drop{0, -panel->contentSize().height};
    // The whole takes 0.35 + 3.5 + 0.35 = 4.2 seconds, after which the last step clears the
    // overlay.
    panel->runAction(sequence(ease(easing::backOut, moveBy(kSlideSeconds, drop)), delay(kStaySeconds),
                              ease(easing::backIn, moveBy(kSlideSeconds, -drop)),
                              call([] { Director::get().setOverlay(nullptr); })));
    Director::get().setOverlay(panel);
}

} // namespace desktop
