/*
 * Turns each effect of a particle table into a property list in XML. The constructor does the
 * work: it writes the emission and then the look into one dictionary, takes a default where the
 * effect has no value, and records each key on the way. That record then serves to refuse unknown
 * keys, so a new key needs no second list.
 */
#include "data/Particles.h"

#include "base/SourceError.h"
#include "base/Table.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pack {
namespace {

// Each name with its default mean. A name yields two keys: "life": [2, 0.5] becomes life 2 and
// lifeVariance 0.5.
constexpr std::pair<const char*, double> kVaryingKeys[] = {{"life", 1},
                                                           {"x", 0},
                                                           {"y", 0},
                                                           {"angle", 90},
                                                           {"startSize", 32},
                                                           {"endSize", -1},
                                                           {"rotation", 0},
                                                           {"spin", 0},
                                                           {"speed", 0},
                                                           {"radialAcceleration", 0},
                                                           {"tangentialAcceleration", 0},
                                                           {"startRadius", 0},
                                                           {"endRadius", 0},
                                                           {"orbit", 0}};
constexpr const char* kPlainKeys[] = {"burst", "rate", "fadeIn", "fadeOut", "gravityX", "gravityY", "drag"};
constexpr Colour kNoVariance{0, 0, 0, 0};

/// Writes every key of one effect, filling in what its description leaves out.
class PropertyList {
public:
    explicit PropertyList(const Json& effect) : effect_(effect) {
        pugi::xml_node root = document_.append_child("plist");
        root.append_attribute("version") = "1.0";
        dictionary_ = root.append_child("dict");
        addEmission();
        addLook();
        // Must come last, since the allowed keys are those gathered while writing.
        effect.allowOnly(keys_);
    }

    std::string text() const {
        std::ostringstream out;
        document_.save(out, "  ");
        return out.str();
    }

private:
    void addEmission() {
        for (const char* key : kPlainKeys)
            addNumber(key, effect_.number(key, 0));
        for (const auto& [key, otherwise] : kVaryingKeys) {
            const std::vector<double> range = varying(key, otherwise);
            addNumber(key, range[0]);
            // A separate variance key wins over the second number of the pair.
            addNumber(std::string(key) + "Variance", effect_.number(std::string(key) + "Variance", range[1]));
        }

        const double burst = effect_.number("burst", 0);
        const double rate = effect_.number("rate", 0);
        // With negatives ruled out, the sum is 0 only when both are.
        if (burst < 0 || rate < 0 || burst + rate == 0)
            fail(effect_.where(), "needs a \"burst\" or a \"rate\"");
        const std::vector<double> life = varying("life", 1);
        addNumber("duration", effect_.number("duration", rate > 0 ? -1 : 0));
        // Enough for the burst and what is emitted within the longest life: burst 10, rate 20 and
        // life [2, 0.5] give 10 + 20 * 2.5 = 60.
        addNumber("maxParticles",
                  effect_.number("maxParticles", std::ceil(burst + rate * (life[0] + life[1]))));

        const std::string mode = effect_.text("mode", "gravity");
        if (mode != "gravity" && mode != "radial")
            fail(effect_.where(), "unknown mode \"{}\"", mode);
        addText("mode", mode);

        const std::vector<std::string> shape = split(effect_.text("shape", ""));
        // An absent shape has no words and passes. The split serves only this check; the text is
        // written as it stands.
        if (shape.size() % 2 != 0 || !std::ranges::all_of(shape, [](auto& word) { return !!toNumber(word); }))
            fail(effect_.where(), "\"shape\" must be pairs of numbers");
        addText("shape", effect_.text("shape", ""));
    }

    void addLook() {
        addText("texture", effect_["texture"].text());
        for (const char* key : {"additive", "alignToVelocity"})
            add(key, effect_.flag(key, false) ? "true" : "false");
        // The inner call runs first, so startColor is written before endColor and becomes its
        // default.
        addColour("endColor", addColour("startColor", Colour()));
        addColour("startColorVariance", kNoVariance);
        addColour("endColorVariance", kNoVariance);
    }

    /// The mean and the variance.
    std::vector<double> varying(const char* key, double otherwise) const {
        const Json* value = effect_.find(key);
        // A single number or an absent key has a variance of 0; other values must be a list of two
        // numbers.
        return value && !value->isNumber() ? value->numbers(2)
                                           : std::vector{effect_.number(key, otherwise), 0.0};
    }

    pugi::xml_node add(const std::string& key, const char* type) {
        keys_.push_back(key);
        // A property list pairs by position, so the value element must directly follow its key.
        dictionary_.append_child("key").text() = key.c_str();
        return dictionary_.append_child(type);
    }

    void addNumber(const std::string& key, double value) {
        add(key, "real").text() = fmt::to_string(value).c_str();
    }
    void addText(const std::string& key, const std::string& value) {
        add(key, "string").text() = value.c_str();
    }

    Colour addColour(const char* key, Colour otherwise) {
        const Colour colour = effect_.find(key) ? effect_[key].colour() : otherwise;
        addText(key, colour.hex());
        return colour;
    }

    const Json& effect_;
    pugi::xml_document document_;
    // A handle into `document_`, which owns the nodes.
    pugi::xml_node dictionary_;
    // An entry keeps its "like" after loadTable, so the key is allowed though it is not written.
    std::vector<std::string> keys_{"like"};
};

} // namespace

Jobs particleJobs(const fs::path& file) {
    Jobs jobs;
    for (const auto& [name, effect] : loadTable(file))
        jobs.push_back(readyJob({"data/" + name, PropertyList(effect).text()}));
    return jobs;
}

} // namespace pack
