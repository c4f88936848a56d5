/*
 * Turns the text of a particle property list into a ParticleEffect. Parsing goes through a
 * Dictionary, which maps key names to nodes of the parsed document, so that document has to
 * outlive it. Three readers then fill in the emission, look and motion fields, with a default
 * wherever a key is missing or unreadable. The result is null if the file cannot be read, does not
 * parse, names no texture, or names one that does not load.
 */
#include "scene/ParticleEffect.h"

#include "core/Files.h"
#include "core/Random.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// Bounds what a damaged file can ask for.
constexpr float kMostParticles = 10000;

/// The <dict> of a property list. A key that it lacks reads as the given default.
class Dictionary final {
public:
    explicit Dictionary(pugi::xml_node dict) {
        // A property list puts the value right after its key as a sibling. If a key occurs twice,
        // the later value wins.
        for (const pugi::xml_node key : dict.children("key"))
            values_[key.child_value()] = key.next_sibling();
    }

    // Looking up an absent key stores a null node, whose text and name are empty. That is why the
    // lookups are not const.
    std::string_view text(const std::string& key) { return values_[key].child_value(); }
    bool flag(const std::string& key) { return std::string_view(values_[key].name()) == "true"; }

    float number(const std::string& key, float fallback = 0) {
        const std::string_view digits = text(key);
        float value = fallback;
        // On failure this leaves `value` alone, so missing or malformed text keeps the fallback.
        // It does accept "inf" and "nan", which the next line turns away.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return std::isfinite(value) ? value : fallback;
    }

    // "life" is read together with "lifeVariance"; without the second, each pick is exactly the
    // mean.
    ParticleEffect::Range range(const std::string& key, float fallback = 0) {
        return {number(key, fallback), number(key + "Variance")};
    }

    ColorF color(const std::string& key, ColorF fallback) {
        const std::string_view hex = text(key);
        std::uint32_t rgba = 0;
        if (hex.size() != sizeof "#rrggbbaa" - 1)
            return fallback;
        std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgba, 16);
        // The cast keeps the low eight bits: "#ff800040" gives red ff, green 80, blue 00 and alpha
        // 40.
        const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
        return ColorF::from({byte(24), byte(16), byte(8), byte(0)});
    }

    std::vector<Vec2> points(const std::string& key) {
        std::istringstream numbers{std::string(text(key))};
        std::vector<Vec2> result;
        // Both numbers must be read before a point is kept, so "0 1 2" gives the single point (0,
        // 1).
        for (Vec2 point; numbers >> point.x >> point.y;)
            result.push_back(point);
        return result;
    }

private:
    std::map<std::string, pugi::xml_node> values_;
};

void readEmission(Dictionary& keys, ParticleEffect& effect) {
    const auto count = [&](const std::string& key, float fallback) {
        // Clamped before the casts to whole numbers below: a burst of -5 becomes 0, and one of
        // 20000 becomes 10000.
        return std::clamp(keys.number(key, fallback), 0.f, kMostParticles);
    };
    effect.burst = static_cast<int>(count("burst", 0));
    effect.rate = count("rate", 0);
    // Needs `rate` to be set already. A steady stream defaults to endless (negative), a lone burst
    // to ending with its first update.
    effect.duration = keys.number("duration", effect.rate > 0 ? -1 : 0);
    effect.maxParticles = static_cast<std::size_t>(count("maxParticles", kMostParticles));
    effect.life = keys.range("life", 1);
    effect.x = keys.range("x");
    effect.y = keys.range("y");
    effect.angle = keys.range("angle", 90);
}

void readLook(Dictionary& keys, ParticleEffect& effect) {
    constexpr ColorF kNoVariance{0, 0, 0, 0};
    effect.additive = keys.flag("additive");
    effect.startSize = keys.range("startSize", 32);
    // A negative mean tells the particle to keep its start size for life.
    effect.endSize = keys.range("endSize", -1);
    effect.rotation = keys.range("rotation");
    effect.spin = keys.range("spin");
    effect.alignToVelocity = keys.flag("alignToVelocity");
    effect.startColor = keys.color("startColor", {});
    // Read after `startColor`, which is its default, so a file with one colour does not change
    // hue.
    effect.endColor = keys.color("endColor", effect.startColor);
    effect.startColorVariance = keys.color("startColorVariance", kNoVariance);
    effect.endColorVariance = keys.color("endColorVariance", kNoVariance);
    effect.fadeIn = keys.number("fadeIn");
    effect.fadeOut = keys.number("fadeOut");
}

void readMotion(Dictionary& keys, ParticleEffect& effect) {
    effect.radial = keys.text("mode") == "radial";
    effect.speed = keys.range("speed");
    effect.gravity = {keys.number("gravityX"), keys.number("gravityY")};
    effect.radialAcceleration = keys.range("radialAcceleration");
    effect.tangentialAcceleration = keys.range("tangentialAcceleration");
    effect.drag = keys.number("drag");
    effect.shape = keys.points("shape");
    effect.startRadius = keys.range("startRadius");
    effect.endRadius = keys.range("endRadius");
    effect.orbit = keys.range("orbit");
}

} // namespace

float ParticleEffect::Range::pick() const {
    // A mean of 90 with a variance of 10 gives 80 to 100.
    return variance == 0 ? mean : mean + variance * randomFloat(-1, 1);
}

std::unique_ptr<const ParticleEffect> ParticleEffect::load(std::string_view file) {
    const auto bytes = Files::get().read(file);
    if (!bytes)
        return nullptr;
    pugi::xml_document document;
    const bool parsed = document.load_buffer(bytes->data(), bytes->size());
    Dictionary keys(document.child("plist").child("dict"));
    // A failed parse can still leave part of a tree, so finding the texture key is not enough.
    if (!parsed || keys.text("texture").empty()) {
        Files::get().reportBad(file, "not a whole particle file");
        return nullptr;
    }

    auto effect = std::make_unique<ParticleEffect>();
    effect->texture = TextureCache::get().load(keys.text("texture"));
    readEmission(keys, *effect);
    readLook(keys, *effect);
    readMotion(keys, *effect);
    return effect->texture ? std::move(effect) : nullptr;
}

} // namespace engine
