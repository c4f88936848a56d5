// The open audio device behind Audio: it decodes, caches and mixes.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

/// A file that does not decode is reported as bad under its `name`, and the call answers false.
class Mixer final {
public:
    /// Beyond this the effects that were used longest ago are dropped, to be decoded again when needed.
    static constexpr std::size_t kCacheBytes = 16 << 20;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    bool playMusic(std::string_view name, const std::string& path, bool loop);
    /// Whether the music, paused or not, has yet to end.
    bool hasMusic() const;
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    /// When all voices are busy, the oldest effect that does not loop gives way.
    bool playEffect(int id, std::string_view name, const std::string& path, bool loop);
    void stopEffect(int id);
    void stopAllEffects();
    void setEffectsPaused(bool paused);
    void setEffectsVolume(float volume);

    std::size_t cachedBytes() const;

private:
    static constexpr int kVoices = 24;

    struct Music;
    struct Decoded {
        std::string path;
        std::shared_ptr<Mix_Chunk> samples;
    };
    struct Voice {
        int effectId = 0;
        bool loops = false;
        std::shared_ptr<Mix_Chunk> samples; ///< Keeps them while they play, even if the cache lets go.
    };

    Mixer();
    std::shared_ptr<Mix_Chunk> decode(const std::string& path);
    int takeVoice();

    std::unique_ptr<Music> music_;
    std::list<Decoded> cache_; ///< Most recently used first.
    std::array<Voice, kVoices> voices_;
};

} // namespace engine
