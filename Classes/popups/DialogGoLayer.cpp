/*
 * Looks up the target in GoScene in a small table, shows the message of the matching step, and
 * stores that step's follow-up when the next button is tapped. The lookup is made twice, on
 * entering for the message and on the tap for the target, so each follows GoScene as it stands at
 * that moment.
 */
#include "popups/DialogGoLayer.h"

#include "framework/Sounds.h"
#include "framework/UserManager.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr float kFontSize = 36;
constexpr Vec2 kClosePoint{474, 317};
constexpr Vec2 kMapPoint{156, 80};
constexpr Vec2 kNextPoint{365, 80};

struct Step {
    int from;
    int to;
    std::string_view message;
};

constexpr Step kSteps[] = {
    {13, 12, "Done!Let's give her a luxury SPA!"},
    {12, 15, "After the most relaxed SPA, it's makeup time!"},
    {15, 16, "Modern? Retro? Chic? Let's help her to rock every style!"},
};

/// Any other target has no message and stays as it is.
Step comingStep() {
    const int target = UserManager::getInstance()->getGoScene();
    // The rows form a chain: 13 leads to 12, 12 to 15 and 15 to 16. No row starts from 16, so it
    // comes back as 16 with an empty message.
    const auto step = std::ranges::find(kSteps, target, &Step::from);
    return step != std::end(kSteps) ? *step : Step{target, target, ""};
}

} // namespace

Scene* DialogGoLayer::scene() {
    return Scene::createWith(create());
}

void DialogGoLayer::initLoad() {
    contentLabel_ = addMessagePanel(kFontSize);
    addButton(bgSprite_, "common/btn_cloes_pop.png", kClosePoint, kCloseTag);
    addButton(bgSprite_, "common/btn_map.png", kMapPoint, kMapTag);
    beckonWith(addButton(bgSprite_, "common/btn_next.png", kNextPoint, kNextTag));
    sound::play("jump.mp3");
}

void DialogGoLayer::onEnter() {
    Dialog::onEnter();
    contentLabel_->setText(comingStep().message);
}

void DialogGoLayer::onBtn(Widget& sender) {
    // The three buttons share the lock, so once next or map has been tapped, close no longer
    // answers either.
    if (!takeMenuLock())
        return;
    if (sender.tag() == kCloseTag)
        dismiss();
    else
        headFor(sender.tag() == kMapTag ? kGoSceneMap : comingStep().to);
}

} // namespace velmira
