/*
 * Lays out seven day pictures on a panel and marks the stored day. The collect button pays that
 * day's coins, moves the stored day on by one and fades the popup away. displayUI has to run
 * first, since it creates the panel that onBtn and fadeAway work on. The day itself is not kept in
 * the object: displayUI and onBtn each read it from Settings.
 */
#include "popups/DailyLayer.h"

#include "core/Settings.h"
#include "framework/Coins.h"
#include "framework/Keys.h"
#include "framework/Sounds.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

struct Day {
    int coins;
    Vec2 place;
};
constexpr Day kDays[] = {{5, {115, 235}},  {10, {212, 235}}, {15, {310, 235}}, {20, {413, 235}},
                         {25, {511, 235}}, {35, {212, 115}}, {50, {425, 115}}};
constexpr int kDayCount = std::size(kDays);

// The last letter of a day's picture.
constexpr char kCollected = 'a';
constexpr char kToday = 's';
constexpr char kPlain = 'd';

constexpr float kLightY = 342;
constexpr float kLightTurnSeconds = 5;
constexpr Vec2 kCollectPoint{315.5f, 8};
constexpr float kFadeSeconds = 0.4f;

constexpr int kPanelZ = 20;
constexpr int kItemZ = 21;
constexpr int kDayTagBase = 200;
constexpr int kCollectTag = 500;
constexpr int kLightTag = 600;

int currentDay() {
    // A stored value outside 1 to 7, such as 0 or 8, counts as day 1. This keeps kDays[today - 1]
    // inside the table.
    const int stored = Settings::get().getInt(key::kCurrDay);
    return stored >= 1 && stored <= kDayCount ? stored : 1;
}

std::string dayPicture(int day, char look) {
    return fmt::format("daily/day{}_{}.png", day, look);
}

} // namespace

void DailyLayer::displayUI() {
    panel_ = addPanel("daily/daily_bg.png", kPanelZ);

    Sprite* light = Sprite::create("daily/daily_light.png");
    light->setPosition({panel_->contentSize().width / 2, kLightY});
    light->runAction(forever(rotateBy(kLightTurnSeconds, 360)));
    panel_->addChild(light, -1, kLightTag);

    const int today = currentDay();
    for (int day = 1; day <= kDayCount; ++day) {
        // With day 3 stored, days 1 and 2 get 'a', day 3 gets 's' and days 4 to 7 get 'd'.
        Sprite* icon = Sprite::create(dayPicture(day, day < today    ? kCollected
                                                      : day == today ? kToday
                                                                     : kPlain));
        icon->setPosition(kDays[day - 1].place);
        panel_->addChild(icon, kItemZ, kDayTagBase + day);
    }
    addButton(panel_, "daily/btn_collect.png", kCollectPoint, kCollectTag, kItemZ);
}

void DailyLayer::onIcon(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        sound::play("button2.mp3");
}

void DailyLayer::onEnter() {
    ParentLayer::onEnter();
    swallowTouches();
}

void DailyLayer::onBtn(Widget&) {
    // The stored day moves on at once, so a second tap during the fade would otherwise pay the
    // next day's coins too.
    if (!takeMenuLock())
        return;
    sound::play("got.mp3");

    const int today = currentDay();
    if (today < kDayCount)
        panel_->childByTag<Sprite>(kDayTagBase + today)->setPicture(dayPicture(today, kPlain));
    // The day goes first, so that the one flush of the coins stores both.
    Settings::get().setInt(key::kCurrDay, today % kDayCount + 1);
    // today was read before the stored day moved on, so this pays the day that was shown. Day 7
    // pays 50, and the stored day becomes 7 % 7 + 1 = 1.
    coins::add(kDays[today - 1].coins);
    fadeAway();
}

void DailyLayer::fadeAway() {
    panel_->setCascadesColor(true);
    panel_->runAction(fadeOut(kFadeSeconds));
    // The popup waits as long as the panel takes to fade and only then removes itself.
    runAction(sequence(delay(kFadeSeconds), removeSelf()));
}

} // namespace velmira
