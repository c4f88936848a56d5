/*
 * Reads an animation's short texts into keys, and writes those keys as JSON. A member's name gives
 * the targets and the channel; its text is either a list of "seconds: value" keys or a wave, which
 * is sampled into keys. Animation::read goes over the members twice, and a timeline may lengthen
 * `animation.duration`, the shared state that waves use as their length when none is given.
 */
#include "rigs/Animation.h"

#include "base/Json.h"
#include "base/JsonWriter.h"
#include "base/SourceError.h"
#include "base/Text.h"
#include "rigs/Rig.h"

#include <numbers>
#include <span>

namespace pack {
namespace {

using Words = std::span<const std::string>;

// One cycle gives 25 keys, as both ends are included.
constexpr int kKeysPerWave = 24;

// Control points as x, y pairs; a y outside 0 to 1, as in "back", overshoots. "linear" and "step"
// both have none and are told apart by Key::stepped.
const std::map<std::string, std::vector<double>> kEasings = {
    {"linear", {}},
    {"step", {}},
    {"smooth", {0.37, 0, 0.63, 1}},
    {"in", {0.4, 0, 0.8, 0.5}},
    {"out", {0.2, 0.5, 0.6, 1}},
    {"back", {0.3, 1.55, 0.65, 1}},
    {"windup", {0.35, 0, 0.7, -0.55}},
};

const std::map<std::string, std::string> kBoneChannels = {
    {"rotate", "rotate"}, {"move", "translate"}, {"scale", "scale"}};
const std::map<std::string, std::string> kSlotChannels = {
    {"alpha", "color"}, {"color", "color"}, {"show", Animation::kAttachment}};

/// Reads the text of one timeline for one target.
struct KeyReader {
    const Json& source;
    std::string channel;
    /// Null for a bone.
    const Rig::Slot* slot;
    std::string usualEasing;
    double length;

    Animation::Keys read() const {
        const std::vector<std::string> words = split(source.text());
        if (words.empty())
            fail(source.where(), "has no keys");
        return words.front() == "wave" ? readWave(Words(words).subspan(1)) : readKeys();
    }

    Animation::Keys readKeys() const {
        Animation::Keys keys;
        for (const std::string& text : split(source.text(), ",")) {
            std::vector<std::string> words = split(text, ": ");
            if (text.find(':') == text.npos || words.size() < 2)
                fail(source.where(), "\"{}\" is not \"seconds: value\"", text);
            Animation::Key key;
            key.time = number(words.front());
            // Equal times pass, and the first key is compared with 0, which refuses negative
            // times.
            if (key.time < (keys.empty() ? 0 : keys.back().time))
                fail(source.where(), "\"{}\" is out of order", text);

            std::string easing = usualEasing;
            // Needs more than two words so that a value is left: in "0: out" of a "show" channel,
            // out is an attachment.
            if (words.size() > 2 && kEasings.contains(words.back())) {
                easing = words.back();
                words.pop_back();
            }
            if (channel == "show")
                key.attachment = attachment(words[1]);
            else
                key.value = value(Words(words).subspan(1));
            // A key's easing describes the way into it, but a packed curve leads to the next key,
            // so it is stored one key back: "0: 0, 1: 30 out" curves the key at 0. The first key's
            // easing has no effect.
            if (!keys.empty()) {
                // The usual easing was checked by Animation::read, so the name is known here.
                keys.back().curve = kEasings.at(easing);
                keys.back().stepped = easing == "step";
            }
            keys.push_back(key);
        }
        return keys;
    }

    Animation::Keys readWave(Words words) const {
        double phase = 0;
        double cycles = 1;
        // The options are taken off from the end, so a phase must come after the cycles.
        if (words.size() > 2 && words[words.size() - 2] == "phase") {
            phase = number(words.back());
            words = words.first(words.size() - 2);
        }
        if (!words.empty() && words.back().starts_with('x')) {
            cycles = number(words.back().substr(1));
            words = words.first(words.size() - 1);
        }
        const auto to = std::ranges::find(words, "to");
        if (to == words.end() || cycles <= 0 || length <= 0)
            fail(source.where(),
                 "a wave is \"wave A to B [xCYCLES] [phase P]\" in an animation with a length");
        const std::vector<double> from = value({words.begin(), to});
        const std::vector<double> until = value({to + 1, words.end()});

        // 1.5 cycles take 36 steps and so 37 keys. Since `cycles` is above 0 there is at least one
        // step, which the division below needs.
        const int steps = static_cast<int>(std::ceil(cycles * kKeysPerWave));
        Animation::Keys keys;
        for (int step = 0; step <= steps; ++step) {
            const double share = static_cast<double>(step) / steps;
            // Goes from 0 to 1 and back in each cycle, reaching 1 at half a cycle. The phase
            // counts in cycles, so 0.25 starts at 0.5 on the way up.
            const double swing = (1 - std::cos(2 * std::numbers::pi * (share * cycles + phase))) / 2;
            Animation::Key& key = keys.emplace_back();
            key.time = share * length;
            for (size_t i = 0; i < from.size(); ++i)
                key.value.push_back(std::lerp(from[i], until[i], swing));
        }
        return keys;
    }

    std::vector<double> value(Words words) const {
        // The packed angle has the opposite sign: 30 becomes -30.
        if (channel == "rotate" && words.size() == 1)
            return {-number(words[0])};
        if ((channel == "move" || channel == "scale") && words.size() == 2)
            return {number(words[0]), number(words[1])};
        if (channel == "scale" && words.size() == 1)
            return {number(words[0]), number(words[0])};
        if (channel == "color" && words.size() == 1 && Colour::parse(words[0]))
            return Colour::parse(words[0])->fractions();
        // Words that fit no case above end here, including a misspelt easing, which was not taken
        // off. Only "alpha" goes on.
        if (channel != "alpha" || words.size() != 1)
            fail(source.where(), "a key has the wrong values for \"{}\", or an unknown easing", channel);
        // Alpha keys keep the slot's own colour and set its last component. `slot` is not null
        // here, as "alpha" is no bone channel.
        std::vector<double> colour = slot->colour.fractions();
        colour.back() = number(words[0]);
        return colour;
    }

    std::optional<size_t> attachment(const std::string& name) const {
        const std::optional<size_t> index = indexOf(slot->attachments, name);
        if (!index && name != "-")
            fail(source.where(), "the slot has no attachment \"{}\"", name);
        return index;
    }

    double number(const std::string& word) const {
        const std::optional<double> number = toNumber(word);
        if (!number)
            fail(source.where(), "\"{}\" is not a number", word);
        return *number;
    }
};

void addTimeline(Animation& animation, const Json& timeline, const Rig& rig, const Json& settings) {
    // The last dot parts the targets from the channel, so "a,b.rotate" turns both a and b, and a
    // name may hold dots itself.
    const size_t dot = timeline.key().rfind('.');
    const std::string channel = timeline.key().substr(dot + 1);
    const bool ofBone = kBoneChannels.contains(channel);
    if (dot == std::string::npos || (!ofBone && !kSlotChannels.contains(channel)))
        fail(timeline.where(), "unknown channel");

    for (const std::string& target : split(timeline.key().substr(0, dot), ",")) {
        const bool mayLack = target.starts_with('?');
        const std::string name = target.substr(mayLack ? 1 : 0);
        const std::optional<size_t> index = ofBone ? indexOf(rig.bones, name) : indexOf(rig.slots, name);
        // A leading "?" lets a target be absent, and a slot that the rig has dropped is passed
        // over too.
        if (!index && (mayLack || rig.droppedSlots.contains(name)))
            continue;
        if (!index)
            fail(timeline.where(), "there is no {} \"{}\"", ofBone ? "bone" : "slot", name);

        // Without a "length" a wave fills the duration that the timelines read so far have
        // reached.
        const KeyReader reader{timeline, channel, ofBone ? nullptr : &rig.slots[*index],
                               settings.text("ease", "smooth"),
                               settings.number("length", animation.duration)};
        Animation::Keys& keys = ofBone ? animation.bones[*index][kBoneChannels.at(channel)]
                                       : animation.slots[*index][kSlotChannels.at(channel)];
        // Replaces what an earlier member gave. This also holds between "alpha" and "color", which
        // share a packed timeline.
        keys = reader.read();
        animation.duration = std::max(animation.duration, keys.back().time);
    }
}

} // namespace

Animation Animation::read(const Json& source, const Rig& rig) {
    if (!kEasings.contains(source.text("ease", "smooth")))
        fail(source["ease"].where(), "unknown easing");
    Animation animation;
    // Waves go last, since they fill whatever length the keys have made.
    for (const bool waves : {false, true}) {
        for (const Json& member : source.members()) {
            const bool isSetting =
                member.key() == "length" || member.key() == "ease" || member.key() == "loop";
            // Settings are ruled out first, because they need not be texts and `text()` would
            // misread them.
            if (!isSetting && member.text().starts_with("wave") == waves)
                addTimeline(animation, member, rig, source);
        }
    }
    animation.name = source.key();
    // A given length wins, even when keys lie beyond it.
    animation.duration = source.number("length", animation.duration);
    animation.loop = source.flag("loop", true);
    return animation;
}

void Animation::writeCurves(JsonWriter& out, const Timelines& timelines) {
    for (const auto& [channel, keys] : timelines) {
        if (channel == kAttachment)
            continue;
        out.key(channel).objects(keys, [&](const Key& key) {
            out.key("time").value(key.time);
            out.key("value").value(key.value);
            // Checked first because a stepped key has an empty curve, just like a straight line,
            // for which nothing is written.
            if (key.stepped)
                out.key("curve").value("stepped");
            else if (!key.curve.empty())
                out.key("curve").value(key.curve);
        });
    }
}

} // namespace pack
