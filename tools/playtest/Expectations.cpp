/*
 * Answers one question about the running game and gives back both the answer and what was found.
 * The leading word picks a check from a table, and that check reads its own arguments from the
 * same words, so the order in which it takes them is the syntax of the script. Words that begin
 * with no name from the table describe a node, which then has to be visible.
 */
#include "Expectations.h"

#include "Database.h"
#include "Driver.h"
#include "Session.h"
#include "Stage.h"
#include "Values.h"
#include "Words.h"
#include "animation/SkeletonNode.h"
#include "audio/Audio.h"
#include "graphics/TextureCache.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;
using Texts = std::vector<std::string>;

Verdict isText(const std::string& actual, const std::string& expected) {
    return {actual == expected, actual};
}

/// Without further words, any text will do.
Verdict anyContains(const Texts& texts, Words& words) {
    constexpr std::ptrdiff_t kShown = 12;
    // An empty part is found in every text, so one text is enough, but an empty list still fails.
    const std::string part = words.atEnd() ? "" : words.rest();
    // The search covers all the texts, the message just the latest: of 40 it shows the last 12, of
    // 3 all of them.
    const auto firstShown = texts.end() - std::min(kShown, std::ssize(texts));
    return {
        std::ranges::any_of(texts, [&](const auto& text) { return text.find(part) != std::string::npos; }),
        fmt::format("[{}]", fmt::join(firstShown, texts.end(), ", "))};
}

Verdict compareWith(const Comparison& comparison, const std::string& actual) {
    return {comparison.holdsFor(actual), actual};
}

Verdict scene(Session&, Words& words) {
    return isText(stage::sceneClass(), words.word());
}

Verdict key(Session&, Words& words) {
    const std::string name = words.word();
    const Comparison comparison(words);
    return compareWith(comparison, settingAsText(name, comparison.expected()));
}

Verdict sql(Session&, Words& words) {
    // The comparison has to be taken first, because the SQL is whatever is left of the line.
    const Comparison comparison(words);
    return compareWith(comparison, database::firstValue(words.rest()));
}

Verdict count(Session&, Words& words) {
    const Comparison comparison(words);
    return compareWith(comparison, std::to_string(stage::select(words).size()));
}

Verdict photos(Session& session, Words& words) {
    const auto files = std::filesystem::recursive_directory_iterator(session.options().data);
    // The extension must match exactly, so a file ending in ".JPG" is not counted.
    const auto jpegs =
        std::ranges::count(files, ".jpg", [](const auto& file) { return file.path().extension(); });
    return compareWith(Comparison(words), std::to_string(jpegs));
}

/// Whether one visible skeleton has the skin and shows all the pictures.
Verdict look(Session&, Words& words) {
    const std::string skin = words.word();
    std::vector<const Texture*> pictures;
    while (!words.atEnd())
        pictures.push_back(TextureCache::get().load(words.word()));

    Texts found;
    for (const Node* node : stage::visibleNodes()) {
        const auto* skeleton = dynamic_cast<const SkeletonNode*>(node);
        if (!skeleton || skeleton->skin().empty())
            continue;
        // Textures are compared by address, which relies on the cache giving the slots the same
        // objects.
        const auto shown = std::ranges::count_if(skeleton->slots(), [&](const Slot& slot) {
            return slot.hasPicture() && std::ranges::count(pictures, slot.region()->texture()) > 0;
        });
        // With no pictures named, both sides are 0 and the skin alone decides.
        if (skeleton->skin() == skin && shown == std::ssize(pictures))
            return {true, skin};
        found.push_back(fmt::format("{} with {} of them", skeleton->skin(), shown));
    }
    return {false, fmt::format("[{}]", fmt::join(found, ", "))};
}

Verdict visibleNode(Words& words) {
    const std::size_t found = stage::select(words).size();
    return {found > 0, fmt::format("{} of them in {}", found, stage::sceneClass())};
}

// The checks share one signature, with or without a need for the session, so that the table can
// hold them all.
const std::map<std::string, Verdict (*)(Session&, Words&)> kExpectations{
    {"scene", scene},
    {"key", key},
    {"sql", sql},
    {"count", count},
    {"photos", photos},
    {"look", look},
    {"sound", [](Session&, Words& words) { return anyContains(Audio::get().playedEffects(), words); }},
    {"looping", [](Session&, Words& words) { return anyContains(Audio::get().loopingEffects(), words); }},
    {"music", [](Session&, Words& words) { return isText(Audio::get().music(), words.rest()); }},
    {"log", [](Session& session, Words& words) { return anyContains(session.logLines(), words); }},
    {"quit",
     [](Session&, Words&) {
         return Verdict{velmira::driver::wantsToQuit(), "otherwise"};
     }},
};

} // namespace

Verdict evaluate(Session& session, Words& words) {
    if (words.take("no")) {
        // The recursion lets a second `no` cancel the first; the text of what was found passes
        // through unchanged.
        const Verdict opposite = evaluate(session, words);
        return {!opposite.holds, opposite.actual};
    }
    for (const auto& [name, expectation] : kExpectations)
        if (words.take(name))
            return expectation(session, words);
    // No name was taken, so the selection is read from the words as they stand.
    return visibleNode(words);
}

} // namespace playtest
