#pragma once

#include "base/Files.h"
#include "sound/Clip.h"

namespace pack {

/// Runs the sound programs, without a shell, in a scratch folder that goes when the studio does.
class Studio final {
public:
    /// The pitch of a speaking voice and how far it ranges, in hertz, and how much slower than usual it
    /// talks.
    struct Voice {
        double pitch = 0;
        double range = 0;
        double stretch = 1;
    };

    /// Every clip made here has this many channels. A program that fails is reported as a fault at `where`.
    Studio(int channels, std::string where);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Plays the tune of a reference number in an ABC file.
    Clip play(const fs::path& abcFile, const std::string& tune) const;
    Clip speak(const std::string& line, const Voice& voice) const;
    /// These two take the arguments of sox's "synth", and a chain of its effects.
    Clip synthesise(const std::string& arguments) const;
    Clip process(const Clip& clip, const std::string& effects) const;

    /// An MP3 file that decodes to exactly the clip's length.
    std::string encode(const Clip& clip) const;

private:
    using Words = std::vector<std::string>;

    Clip sox(const Words& input, const std::string& effects) const;
    Words stored(const Clip& clip) const;
    std::string scratch(const char* name) const { return (folder_ / name).string(); }
    void run(const std::vector<Words>& command) const;

    int channels_;
    std::string where_;
    fs::path folder_;
};

} // namespace pack
