#pragma once

#include <string>
#include <vector>

namespace pack {

/// Sound in memory, as interleaved floats, with the few edits that mixing and levelling need.
class Clip final {
public:
    static constexpr int kSampleRate = 44100;

    explicit Clip(int channels, std::string_view rawSamples = {});

    std::string_view rawSamples() const;

    /// Adds another clip from a time on, growing as needed.
    void mix(const Clip& other, double seconds);

    /// Brings the highest sample to a level; silence stays silence.
    void normalise(double peakDecibels);
    /// Brings the loudest fifth of a second to a level, or as near as the ceiling for peaks allows.
    void level(double decibels, double ceilingDecibels);

    /// Cuts off the silence at both ends, and fades them so that they cannot click.
    void trim();
    /// Makes the clip exactly so long, adding what rings on past the end to the start.
    void foldIntoLoop(double seconds);

private:
    size_t samplesIn(double seconds) const;
    double peak() const;
    double loudestRms() const;
    void scale(double factor);

    size_t channels_;
    std::vector<float> samples_;
};

} // namespace pack
