/*
 * Plays short touch scripts on five kinds of sprite and compares two text records: what the sprite
 * reported, and what reached a listener behind it. stage() builds a scene for one kind, and play()
 * then empties both records and feeds in the script, so stage() has to come first. The callbacks
 * made by recorder() and the listener's handlers all write through note(). Points in scripts and
 * reports are measured from the sprite's middle, so the two can be compared directly.
 */
#include "controls/ButtonSprite.h"
#include "controls/ButtonSprite2.h"
#include "controls/ButtonSprite3.h"
#include "controls/ClickMoveSprite.h"
#include "graphics/Image.h"
#include "graphics/OffscreenSurface.h"
#include "scene/Input.h"
#include "scene/Scene.h"
#include "support/Support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmira {
namespace {

// create() ties each kind to a class. Failure messages print the value as a number, so Button
// shows as 0 and Opaque as 4.
enum class Kind { Button, BarItem, Tool, Decoration, Opaque };

constexpr Vec2 kMiddle{300, 200};

class TouchSpriteTest : public testing::Test {
protected:
    /// A picture 40 points square whose upper half has alpha 51 and whose lower half has alpha 50.
    void SetUp() override {
        const auto image = makeRef<Image>(40, 40, Color{255, 255, 255, 50});
        // The first 40 * 20 pixels are the first 20 rows. The two alphas lie on either side of the
        // limit for ButtonSprite3, which takes a touch at 51 and refuses one at 50.
        std::fill_n(image->pixels().begin(), 40 * 20, Color{255, 255, 255, 51});
        ASSERT_TRUE(image->save(picture_));
    }

    /// A new scene with the sprite, inside a shifted parent, over a listener that notes what gets through.
    TouchSprite* stage(Kind kind) {
        Scene* scene = support::runEmptyScene();
        auto* behind = TouchListener::create();
        // The comma notes the touch and then yields true, which claims it; otherwise this listener
        // would not hear the moves and the end.
        behind->onBegan = [this](Touch&) { return note(behind_, "down"), true; };
        behind->onMoved = [this](Touch&) { note(behind_, "move"); };
        behind->onEnded = [this](Touch&) { note(behind_, "up"); };
        scene->addListener(behind);

        Node* holder = Node::create();
        // The parent's shift makes local and world points differ, so a sprite that mixed them up
        // would miss its touches.
        holder->setPosition(kMiddle);
        scene->addChild(holder);
        TouchSprite* sprite = create(kind);
        holder->addChild(sprite);
        return sprite;
    }

    /// Plays "down X Y", "to X Y", "wait SECONDS", "up" and "cancel"; points are from the sprite's middle.
    void play(const std::string& script) {
        reports_.clear();
        behind_.clear();
        std::istringstream words(script);
        // Kept outside the loop, so "up" and "cancel" happen at the last point given.
        Vec2 at;
        for (std::string word; words >> word;) {
            if (word == "wait") {
                float seconds = 0;
                words >> seconds;
                support::runSeconds(seconds);
            } else if (word == "down" || word == "to") {
                words >> at.x >> at.y;
                Input::get().touch(word == "down" ? TouchPhase::Began : TouchPhase::Moved, 0, kMiddle + at);
            } else {
                // Words other than the known ones end here too, so a misspelt "up" plays as a
                // cancel.
                Input::get().touch(word == "up" ? TouchPhase::Ended : TouchPhase::Cancelled, 0, kMiddle + at);
            }
        }
    }

    std::string reports_;
    std::string behind_;

private:
    static void note(std::string& record, const std::string& text) {
        record += (record.empty() ? "" : " ") + text;
    }

    /// Notes the name and, for a report that has a touch, its x.
    TouchSprite::Callback recorder(std::string name) {
        return [this, name](TouchSprite& sender) {
            const Touch* touch = sender.touch();
            // Whole numbers are printed without a fraction, as in "tap@9". A click carries no
            // touch and is noted by its name alone.
            note(reports_, touch ? fmt::format("{}@{}", name, touch->location().x - kMiddle.x) : name);
        };
    }

    // Returns the sprite under its own type, so the caller can go on to set a listener that only
    // that type has, as for BarItem.
    template <class Dragged>
    Dragged* listenTo(Dragged* sprite) {
        sprite->setOnBeganListener(recorder("began"));
        sprite->setOnMovedListener(recorder("moved"));
        sprite->setOnEndedListener(recorder("ended"));
        return sprite;
    }

    TouchSprite* create(Kind kind) {
        switch (kind) {
        case Kind::Button: {
            auto* button = ButtonSprite::create(picture_);
            button->setOnClickListener(recorder("click"));
            return button;
        }
        case Kind::BarItem: {
            auto* item = listenTo(ButtonSprite2::create(picture_));
            item->setOnTouchListener(recorder("tap"));
            return item;
        }
        case Kind::Tool:
            return listenTo(ClickMoveSprite::create(picture_));
        case Kind::Decoration:
            return listenTo(MoveSprite::create(picture_));
        case Kind::Opaque:
            return listenTo(ButtonSprite3::create(picture_));
        }
        return nullptr;
    }

    OffscreenSurface surface_{64, 64};
    support::TempDir folder_;
    // Uses folder_, so it must stay declared after it: members are built in the order of their
    // declaration.
    std::string picture_ = folder_.path() + "picture.png";
};

// A Button takes a touch 20 from its middle but not one at 20.5. Moving {9.9, 9.9} keeps the
// click, though that is 14 in a straight line, so each axis is measured alone; moving 10 on one
// axis loses it even if the finger returns. A BarItem held for 0.6 seconds still gives a tap, and
// one held for 0.8 begins a drag. Moving it {9, 11} gives neither, even after a further second.
// Two holds of 0.5 stay two taps, so the time is not added up.
TEST_F(TouchSpriteTest, GesturesAreReported) {
    // A Tool begins after a hold between 0.9 and 1.1 seconds or a move of 10. Its small steps add
    // up from the last report: 12 begins, 18 is only 6 further and is left out, 24 is reported,
    // and the end at 30 is reported whatever the distance. A Decoration begins at once, and a
    // cancel ends it as a lift does. An Opaque sprite tests the pixel only under the first touch,
    // so a drag may go on over its faint half.
    const struct {
        Kind kind;
        const char* script;
        const char* reports;
    } cases[] = {
        {Kind::Button, "down 20 20 to 29.9 29.9 up", "click"},
        {Kind::Button, "down 20.5 0 up", ""},
        {Kind::Button, "down 0 0 to 0 10 to 0 0 up", ""},
        {Kind::Button, "down 0 0 to 0 10 up down 0 0 wait 2 up", "click"},
        {Kind::Button, "down 0 0 cancel", ""},

        {Kind::BarItem, "down 0 0 to 9 0 wait 0.6 up wait 1", "tap@9"},
        {Kind::BarItem, "down 0 0 to 12 12 wait 1 to 12 30 up", "began@12 moved@12 ended@12"},
        {Kind::BarItem, "down 0 0 to 9 11 wait 1 to 60 11 up", ""},
        {Kind::BarItem, "down 0 0 to 9 11 up down 0 0 up", "tap@0"},
        {Kind::BarItem, "down 0 0 to 5 0 wait 0.8 wait 2 to 5 20 up", "began@5 moved@5 ended@5"},
        {Kind::BarItem, "down 0 0 wait 0.5 up down 0 0 wait 0.5 up", "tap@0 tap@0"},

        {Kind::Tool, "down 0 0 wait 0.9 up wait 1", ""},
        {Kind::Tool, "down 0 0 wait 1.1 up", "began@0 ended@0"},
        {Kind::Tool, "down 0 0 to 0 -10 cancel", "began@0 ended@0"},
        {Kind::Tool, "down 0 0 to 6 0 to 12 0 to 18 0 to 24 0 to 30 0 up", "began@12 moved@24 ended@30"},

        {Kind::Decoration, "down 3 0 up", "began@3 ended@3"},
        {Kind::Decoration, "down 0 0 to 9 9 to 90 0 cancel", "began@0 moved@90 ended@90"},

        {Kind::Opaque, "down 0 -5 up", ""},
        {Kind::Opaque, "down 20 20 to 0 -5 up", "began@20 moved@0 ended@0"},
        {Kind::Opaque, "down 20 -20 up", ""},
    };
    for (const auto& each : cases) {
        stage(each.kind);
        play(each.script);
        EXPECT_EQ(reports_, each.reports) << "kind " << static_cast<int>(each.kind) << ": " << each.script;
    }
}

TEST_F(TouchSpriteTest, WhatLiesBehindHearsOnlyWhatIsNotSwallowed) {
    // A Button lets the touch through to what lies behind, and a Decoration keeps it. A BarItem
    // keeps its first touch wholly, but once it has been tapped it shares the next: both moves of
    // an upward drag get through, while a sideways drag lets through one of its three. An Opaque
    // sprite lets through a touch on its faint half.
    const struct {
        Kind kind;
        const char* script;
        const char* behind;
    } cases[] = {
        {Kind::Button, "down 0 0 to 30 0 up", "down move up"},
        {Kind::BarItem, "down 0 0 to 0 30 up", ""},
        {Kind::BarItem, "down 0 0 up down 0 0 to 0 30 to 0 60 up", "down move move up"},
        {Kind::BarItem, "down 0 0 up down 0 0 to 5 0 to 30 0 to 60 0 up", "down move up"},
        {Kind::BarItem, "down 0 0 up down 0 0 wait 0.8 to 30 0 up", "down move up"},
        {Kind::Decoration, "down 0 0 to 30 0 up", ""},
        {Kind::Opaque, "down 0 -5 up", "down up"},
    };
    for (const auto& each : cases) {
        stage(each.kind);
        play(each.script);
        EXPECT_EQ(behind_, each.behind) << "kind " << static_cast<int>(each.kind) << ": " << each.script;
    }
}

TEST_F(TouchSpriteTest, ADecorationCanRefuseTouchesOrGoInMidDrag) {
    auto* decoration = static_cast<MoveSprite*>(stage(Kind::Decoration));
    decoration->setIsAllowTouch(false);
    play("down 0 0 up");
    EXPECT_EQ(reports_, "");
    EXPECT_EQ(behind_, "down up");

    decoration->setIsAllowTouch(true);
    // Replaces the recorder, so no "moved" can be noted either way; it is the missing "ended" that
    // shows the sprite has stopped listening. Nothing in the test keeps the sprite alive after
    // this, so the pointer is not used again.
    decoration->setOnMovedListener([](TouchSprite& sender) { sender.removeFromParent(); });
    play("down 0 0 to 20 0 wait 0.1 to 40 0 up");
    EXPECT_EQ(reports_, "began@0");
}

} // namespace
} // namespace velmira
