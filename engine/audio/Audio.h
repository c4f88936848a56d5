// Plays the music and the sound effects. Engine thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;

/// Until a device is open it is silent, but keeps the same books and still reports a missing file.
/// An empty file name stands for no sound.
class Audio final {
public:
    /// Never the id of an effect, so stopping it does nothing.
    static constexpr int kNoEffect = 0;

    static Audio& get();
    Audio();
    ~Audio();

    /// For the host, before the game starts. False when there is no device.
    bool openDevice();
    void closeDevice();

    /// Asking for the music that is already playing lets it play on.
    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// Returns the id that `stopEffect` takes, or kNoEffect when the file cannot be played.
    int playEffect(std::string_view file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // ---- What a listener would hear, for tests.

    /// Empty when no music is on.
    const std::string& music() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    /// The latest few hundred effects, oldest first.
    const std::vector<std::string>& playedEffects() const { return played_; }
    void forgetPlayedEffects() { played_.clear(); }
    std::vector<std::string> loopingEffects() const;

private:
    void remember(std::string_view file);

    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    std::vector<std::string> played_;
    std::map<int, std::string> loopsById_;
    int lastEffectId_ = kNoEffect;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
};

} // namespace engine
