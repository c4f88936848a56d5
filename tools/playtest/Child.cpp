/*
 * Plays the game from tables that say what to touch for each class of scene or popup. playUntil
 * repeats a round until its goal is met: look whether it is done, let touchOnce act on the
 * uppermost owner with habits, then wait. leaveForMap and finishScene differ in the table they
 * prefer, the time they allow and the condition that ends them. Cues and commands are written in
 * the play-test command language and are parsed anew at each use.
 */
#include "Child.h"

#include "Commands.h"
#include "Session.h"
#include "Stage.h"
#include "Words.h"
#include "scene/Director.h"

#include <fmt/core.h>

#include <functional>
#include <span>

namespace playtest {
namespace {

using namespace engine;

// The wait after a round, which may itself have played a command of several touches.
constexpr float kSecondsBetweenTouches = 0.7f;

/// The top-most popup or scene that has habits decides, by the first whose cue is on the screen.
struct Habit {
    // Compared with the class name that stage::classOf gives for a node.
    std::string_view owner;
    /// A NODE; none fits always.
    std::string_view cue;
    /// Without one, the child taps the cue, or any one of several.
    std::string_view command = {};
};

// Also the fallback while finishing a scene, so the popups need to be listed only here. Where an
// owner appears twice, the earlier cue wins: Firework tries tag 102 before tag 100.
constexpr Habit kLeaving[] = {
    {"DialogLayer", "tag 11 in node DialogLayer"},
    {"DialogCoinLayer", "tag 10 in node DialogCoinLayer"},
    {"DialogNoCoinLayer", "tag 10 in node DialogNoCoinLayer"},
    {"DailyLayer", "tag 500 in node DailyLayer"},
    {"GiftLayer", "tag 400 in node GiftLayer"},
    {"GiftBoxLayer", {}, "tap design 480 320"},
    {"DialogRateUsLayer", {}, "tap design 493 209"},
    {"OkRewardLayer", {}, "tap design 482 112"},
    {"Home", {}, "tap design 480 320"},
    {"AppMap", "tag 201"},
    {"Room", "tag 106"},
    {"Petvelmira", "tag 106"},
    {"PetMake", "tag 100 in node ButtonLayer2"},
    {"PetDress", "tag 100 in node ButtonLayer2"},
    {"CakeLayer", "tag 106"},
    {"CakeEat", "tag 106"},
    {"HouseLayer", "tag 106"},
    {"Gift", "tag 100 in node ButtonLayer2"},
    {"Firework", "tag 102 in node FireworkPauseMenu"},
    {"Firework", "tag 100 in node FireworkPauseMenu"},
};

constexpr std::string_view kEatTheCake =
    "tap design 480 385 bottom then tap design 425 330 bottom then tap design 535 325 bottom then "
    "tap design 480 290 bottom then tap design 385 245 bottom then tap design 575 250 bottom then "
    "tap design 445 215 bottom then tap design 520 200 bottom";

// Order matters within an owner. Petvelmira scribbles only while tag 102 is not on the screen, and
// the CakeEat entry without a cue must stay last of its owner's, because it fits always and would
// hide those after it.
constexpr Habit kFinishing[] = {
    {"AppMap", "node Button"},
    {"Room", {}, "tap tag 50"},
    {"Petvelmira", "tag 102"},
    {"Petvelmira", "node ClickMoveSprite",
     "down node ClickMoveSprite then scribble design 260 130 440 470 then up"},
    {"PetMake", "tag 102"},
    {"PetDress", "tag 102"},
    {"CakeLayer", "tag 119"},
    {"CakeLayer", "tag 102"},
    {"CakeLayer", "node Button in node IconBoxLayer"},
    {"CakeEat", "tag 119"},
    {"CakeEat", {}, kEatTheCake},
    {"HouseLayer", "tag 119"},
    {"HouseLayer", "tag 102"},
    {"HouseLayer", "node Button in node IconBoxLayer"},
    {"Firework", "tag 102 in node FireworkPauseMenu", "tap tag 100 in node FireworkPauseMenu"},
    {"Firework", "node ButtonSprite"},
};

// The limit is counted in frames played, not in real time; the verb is for the failure message.
struct Errand {
    std::string_view verb;
    std::span<const Habit> habits;
    int mostSeconds;
};
constexpr Errand kLeave{"leave", kLeaving, 45};
/// So long because the child comes upon the six categories of a cake by chance.
constexpr Errand kFinish{"finish", kFinishing, 900};

// False when the cue is not on the screen. If there is a command as well, the cue is a mere
// condition and is not tapped.
bool follow(Session& session, const Habit& habit) {
    if (!habit.cue.empty()) {
        Words cue(habit.cue);
        const std::vector<Vec2> places = stage::middlesOnScreen(stage::select(cue));
        if (places.empty())
            return false;
        if (habit.command.empty())
            session.tap(session.oneOf(places));
    }
    if (!habit.command.empty())
        perform(session, Words(habit.command));
    return true;
}

/// False when `owner` has none of these habits.
bool follow(Session& session, std::span<const Habit> habits, std::string_view owner) {
    // Stays true for a known owner even if none of its cues is on the screen. That ends the search
    // in touchOnce, so the child waits instead of touching what lies beneath.
    bool known = false;
    for (const Habit& habit : habits) {
        known = known || habit.owner == owner;
        if (habit.owner == owner && follow(session, habit))
            break;
    }
    return known;
}

void touchOnce(Session& session, std::span<const Habit> preferred) {
    for (const Node* node : stage::visibleNodes()) {
        const std::string owner = stage::classOf(*node);
        // The second table is tried only for an owner that the first does not know. While
        // finishing, a PetMake without tag 102 therefore makes the child wait, not leave by tag
        // 100.
        if (follow(session, preferred, owner) || follow(session, kLeaving, owner))
            return;
    }
}

void playUntil(Session& session, const Errand& errand, const std::function<bool()>& done) {
    const int lastFrame = session.framesPlayed() + errand.mostSeconds * Session::kFramesPerSecond;
    // The goal is tested before the time limit, so reaching it at the last moment still counts.
    for (; !done(); session.wait(kSecondsBetweenTouches)) {
        if (session.framesPlayed() >= lastFrame)
            throw Failure(fmt::format("a child cannot {} {} within {} s; on the screen are:\n{}", errand.verb,
                                      stage::sceneClass(), errand.mostSeconds, stage::describe()));
        // No touches during a change of scene, though its frames count towards the limit.
        if (!Director::get().isChangingScene())
            touchOnce(session, errand.habits);
    }
}

} // namespace

void leaveForMap(Session& session) {
    // Being on the map counts only after having been elsewhere. From the map, `away` stays false
    // until a place is entered, and the return then ends the loop; from any other scene it is true
    // at the first look.
    bool away = false;
    playUntil(session, kLeave, [&] {
        const bool onMap = stage::sceneClass() == "AppMap";
        away = away || !onMap;
        return away && onMap;
    });
}

void finishScene(Session& session) {
    // Remembers that a change of scene was seen; the goal is met once that change is over.
    bool changed = false;
    playUntil(session, kFinish, [&] {
        const bool changing = Director::get().isChangingScene();
        changed = changed || changing;
        return changed && !changing;
    });
}

} // namespace playtest
