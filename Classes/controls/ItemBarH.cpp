/*
 * Makes each option a button and adds a voice to the choice. A tap reaches the base bar's onItem,
 * which opens a coin dialog or chooses the option and then calls playChoiceSound. After a
 * purchase, refershItemIcon claims it through takePurchase, so the bar that made the offer is the
 * one that celebrates.
 */
#include "controls/ItemBarH.h"

#include "core/Random.h"
#include "framework/Common.h"
#include "framework/DataManager.h"
#include "framework/Sounds.h"
#include "scene/ParticleSystem.h"
#include "ui/Button.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr int kListZ = 21;
constexpr int kStarsZ = 400;
constexpr float kVoicePauseSeconds = 2;

} // namespace

ItemBarH::ItemBarH() : OptionBar(kListZ, "dressopt") {}

Node* ItemBarH::createIcon(DressOpt& option, const std::string& file) {
    Button* icon = Button::create(file);
    icon->setTag(option.getNum());
    // onItem reads the option back from the sender's user object, and ignores a sender that has
    // none.
    icon->setUserObject(&option);
    icon->setTouchHandler([this](Widget& sender, TouchPhase phase) { onItem(sender, phase); });
    return icon;
}

void ItemBarH::refershItemIcon() {
    // A bar that was left open on an earlier page hears of the other bars' purchases too.
    if (!takePurchase())
        return;
    if (const Node* item = showAsBought(selNum_)) {
        ParticleSystem* stars = ParticleSystem::create("unlock.plist");
        stars->setPosition(toLocal(item->toWorld(item->contentSize().centre())));
        stars->setRemovesWhenDone(true);
        // The stars belong to the bar, not to the item, so their point is converted from the item
        // through the scene to the bar.
        addChild(stars, kStarsZ);
    }
    Common::saveInitLoadGameTime();
    if (itemCallBack)
        itemCallBack(selNum_);
}

void ItemBarH::playChoiceSound() {
    praise();
    if (getFuncName() == "cake")
        sound::play(sound::kButton);
}

void ItemBarH::praise() {
    const auto tools = DataManager::getInstance()->queryMakeTool(
        fmt::format("select * from {}tool where  id = {}", getFuncName(), toolId_));
    if (tools.empty() || voiceBusy_)
        return;
    // The second line is the rare one: two times in nine.
    const bool second = randomInt(1, 9) <= 2;
    sound::play(second ? tools.front()->getSound2() : tools.front()->getSound1());
    voiceBusy_ = true;
    // Until then further choices get no praise, but the cake bar's button sound still plays.
    runAfter(kVoicePauseSeconds, [this] { voiceBusy_ = false; });
}

} // namespace velmira
