/*
 * Interprets the command lines of a play test. `perform` takes a word, finds its handler in a
 * table and lets the handler take its own arguments from the same Words; "then" leads to the next
 * command, and anything else left over is an error. `until` and `repeat` call `perform` again with
 * the rest of their line, so a "then" in that rest belongs to them. Commands that wait do so by
 * playing frames, and one that cannot be carried out throws a Failure.
 */
#include "Commands.h"

#include "Database.h"
#include "Driver.h"
#include "Expectations.h"
#include "Monkey.h"
#include "Session.h"
#include "Stage.h"
#include "Values.h"
#include "Words.h"
#include "core/Clock.h"
#include "framework/Coins.h"
#include "framework/ControlManager.h"
#include "framework/UserManager.h"
#include "scene/Director.h"

#include <fmt/core.h>

#include <fstream>

namespace playtest {
namespace {

using namespace velmira;

// Counted in frames played, like the limits of the child.
constexpr int kPatienceSeconds = 180;
// The greatest distance between two rows of a scribble.
constexpr float kScribbleRowPoints = 30;

// Reading uses words up, so this works on a copy, and a caller can evaluate the same expectation
// again and again.
Verdict evaluateAll(Session& session, Words words) {
    Verdict verdict = evaluate(session, words);
    words.requireEnd();
    return verdict;
}

void expect(Session& session, Words& words) {
    // Takes the whole rest of the line and leaves empty words behind, so that `perform` finds
    // nothing left over.
    if (const Verdict verdict = evaluateAll(session, std::exchange(words, Words(""))); !verdict.holds)
        throw Failure("found " + verdict.actual);
}

// Each round evaluates, checks the limit, takes the step and plays one frame. If the expectation
// holds at once, neither a step nor a frame is played.
void stepUntil(Session& session, const Words& expectation, const std::function<void()>& step) {
    const int lastFrame = session.framesPlayed() + kPatienceSeconds * Session::kFramesPerSecond;
    for (Verdict verdict; !(verdict = evaluateAll(session, expectation)).holds; session.frame()) {
        if (session.framesPlayed() >= lastFrame)
            throw Failure(fmt::format("still found {} after {} s", verdict.actual, kPatienceSeconds));
        step();
    }
}

void until(Session& session, Words& words) {
    const std::string line = words.rest();
    // Without " do " the search gives npos, which is cut down to the line's length: the whole line
    // is then the expectation and nothing is done between frames.
    const std::size_t split = std::min(line.find(" do "), line.size());
    stepUntil(session, Words(std::string_view(line).substr(0, split)), [&] {
        // std::size counts the literal's terminating zero, so it is 4, the length of " do ". In
        // "scene Home do tap tag 5" the split is at 10 and the command starts at 14, with "tap".
        if (split < line.size())
            perform(session, Words(std::string_view(line).substr(split + std::size(" do"))));
    });
}

// The whole rest of the line is repeated, each "then" included: "repeat 3 tap tag 1 then wait 1"
// taps and waits three times. A count of 0 or less does nothing.
void repeat(Session& session, Words& words) {
    const int times = words.integer();
    const std::string command = words.rest();
    for (int i = 0; i < times; ++i)
        perform(session, Words(command));
}

// Needs two points or more: the finger goes down at the first, and the loop moves it at least
// once.
void drag(Session& session, Words& words) {
    session.touchDown(stage::point(words));
    do
        session.touchMove(stage::point(words));
    while (!words.atEnd());
    session.touchUp();
}

void scribble(Session& session, Words& words) {
    const Vec2 corner = stage::point(words);
    // Braces guarantee evaluation from left to right, so the width is read before the height.
    const Size size{words.number(), words.number()};
    // A finger that is already down is used and left down, so "down", "scribble" and "up" can be
    // chained to rub with something that is being held.
    const bool ownTouch = !session.isFingerDown();
    if (ownTouch)
        session.touchDown(corner);
    // A height of 470 gives 16 steps of about 29 points, and so 17 lines. At least 1 keeps a flat
    // area from dividing by zero below.
    const int rows = std::max(1, static_cast<int>(std::ceil(size.height / kScribbleRowPoints)));
    for (int row = 0; row <= rows; ++row)
        for (const int side : {row % 2, 1 - row % 2})
            session.touchMove(corner +
                              size.pointAt({static_cast<float>(side), static_cast<float>(row) / rows}));
    if (ownTouch)
        session.touchUp();
}

void permission(Session& session, Words& words) {
    const bool granted = words.take("grant");
    if (!granted && !words.take("deny"))
        throw Failure("'grant' or 'deny' is missing");
    session.setPermissionGranted(granted);
}

void set(Session&, Words& words) {
    if (words.take("pet"))
        return UserManager::getInstance()->setSelPetName(words.word());
    if (!words.take("key"))
        throw Failure("'key' or 'pet' is missing");
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and name and value could change places.
    const std::string name = words.word();
    storeSetting(name, words.word());
}

void offer(Session&, Words& words) {
    const int price = words.integer();
    coins::offer(price, words.word());
}

void printMemory(Session&, Words&) {
    std::ifstream status("/proc/self/status");
    std::map<std::string, long> kilobytes;
    // A line such as "VmRSS:   1234 kB" splits into the name with its colon and the rest, of which
    // atol reads the number and ignores the unit. VmHWM is the highest resident size so far.
    for (std::string name, rest; status >> name && std::getline(status, rest);)
        kilobytes[name] = std::atol(rest.c_str());
    fmt::print("memory {} kB, at most {} kB\n", kilobytes["VmRSS:"], kilobytes["VmHWM:"]);
    std::fflush(stdout);
}

void finishSceneChange(Session& session) {
    while (Director::get().isChangingScene())
        session.frame();
}

void open(Session& session, Words& words) {
    // The names double as the scene names that are waited for below, so a key must match what the
    // "scene" expectation compares.
    static const std::map<std::string, void (ControlManager::*)()> kRoutes{
        {"Home", &ControlManager::goHome},           {"AppMap", &ControlManager::goMap},
        {"Room", &ControlManager::goRoom},           {"Petvelmira", &ControlManager::goPetvelmira},
        {"PetMake", &ControlManager::goPetMake},     {"PetDress", &ControlManager::goPetDress},
        {"CakeLayer", &ControlManager::goCake},      {"CakeEat", &ControlManager::goCakeEat},
        {"HouseLayer", &ControlManager::goHouse},    {"Gift", &ControlManager::goGift},
        {"Firework", &ControlManager::goFirework},   {"Story", &ControlManager::goStory},
        {"SpineTest", &ControlManager::goSpineTest}, {"BrushTest", &ControlManager::goBrushTest},
    };
    const std::string name = words.word();
    if (!kRoutes.contains(name))
        throw Failure("there is no way to that scene");
    // A request made during a change of scene would be dropped.
    finishSceneChange(session);
    (ControlManager::getInstance()->*kRoutes.at(name))();
    // Nothing to do between frames: the request needs just time to take effect. The expectation
    // may hold while the change is still running, hence the second wait after it.
    stepUntil(session, Words("scene " + name), [] {});
    finishSceneChange(session);
}

// Each handler must take exactly its own arguments, since `perform` accepts only "then" or the end
// after it.
const std::map<std::string, void (*)(Session&, Words&)> kCommands{
    {"wait", [](Session& session, Words& words) { session.wait(words.number()); }},
    {"tap", [](Session& session, Words& words) { session.tap(stage::point(words)); }},
    {"down", [](Session& session, Words& words) { session.touchDown(stage::point(words)); }},
    {"move", [](Session& session, Words& words) { session.touchMove(stage::point(words)); }},
    {"up", [](Session& session, Words&) { session.touchUp(); }},
    {"cancel", [](Session& session, Words&) { session.touchCancel(); }},
    {"drag", drag},
    {"scribble", scribble},
    {"back", [](Session& session, Words&) { session.back(); }},
    {"pause", [](Session&, Words&) { driver::pause(); }},
    {"resume", [](Session&, Words&) { driver::resume(); }},
    {"monkey", [](Session& session, Words& words) { playAtRandom(session, words.number()); }},
    {"permission", permission},
    {"set", set},
    {"clock", [](Session&, Words& words) { wallclock::set(words.localTime()); }},
    {"sql", [](Session&, Words& words) { database::firstValue(words.rest()); }},
    {"offer", offer},
    {"open", open},
    {"shot", [](Session& session, Words& words) { session.saveShot(words.word()); }},
    {"tree", [](Session&, Words&) { fmt::print("{}", stage::describe()); }},
    {"memory", printMemory},
    {"forget", [](Session& session, Words&) { session.forget(); }},
    {"expect", expect},
    {"until", until},
    {"repeat", repeat},
};

} // namespace

// Commands run as they are read, so a mistake after a "then" shows only once those before it have
// been carried out.
void perform(Session& session, Words words) {
    do {
        const auto command = kCommands.find(words.word());
        if (command == kCommands.end())
            throw Failure("there is no such command");
        command->second(session, words);
    } while (words.take("then"));
    words.requireEnd();
}

} // namespace playtest
