/*
 * Keeps interleaved float samples and edits them in place. Times are turned into sample counts by
 * samplesIn, which rounds to whole frames before multiplying by the channels, so an edit at a time
 * cannot shift one channel into another. Levels are in decibels relative to an amplitude of 1; the
 * levelling methods measure with peak or loudestRms and then apply one factor to the whole clip.
 */
#include "sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace pack {
namespace {

constexpr double kLoudnessSeconds = 0.2;
constexpr double kSilenceBelowPeak = -48;
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.02;

// Amplitude, not power: -20 dB gives 0.1 and 0 dB gives 1.
double factorOf(double decibels) {
    return std::pow(10, decibels / 20);
}

} // namespace

Clip::Clip(int channels, std::string_view rawSamples)
    : channels_(static_cast<size_t>(channels)), samples_(rawSamples.size() / sizeof(float)) {
    // Bytes at the end that do not fill a float are dropped. An empty vector may have a null
    // pointer, which memcpy must not be given.
    if (!samples_.empty())
        std::memcpy(samples_.data(), rawSamples.data(), samples_.size() * sizeof(float));
}

std::string_view Clip::rawSamples() const {
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

void Clip::mix(const Clip& other, double seconds) {
    // The time must not be negative, as the count is unsigned.
    const size_t start = samplesIn(seconds);
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (size_t i = 0; i < other.samples_.size(); ++i)
        samples_[start + i] += other.samples_[i];
}

void Clip::normalise(double peakDecibels) {
    if (const double highest = peak(); highest > 0)
        scale(factorOf(peakDecibels) / highest);
}

void Clip::level(double decibels, double ceilingDecibels) {
    // The smaller factor wins. For -18 dB with a ceiling of -3 dB, a loudest RMS of 0.1 asks for
    // 1.26 but a peak of 0.8 allows 0.885, so 0.885 is used.
    if (const double highest = peak(); highest > 0)
        scale(std::min(factorOf(decibels) / loudestRms(), factorOf(ceilingDecibels) / highest));
}

void Clip::trim() {
    // In a clip of pure silence the threshold is 0, every sample passes as audible and nothing is
    // cut.
    const double threshold = peak() * factorOf(kSilenceBelowPeak);
    const auto audible = [threshold](float sample) { return std::abs(sample) >= threshold; };
    // Rounds down to whole frames, so that the channels do not swap: of 5 silent samples in
    // stereo, 4 go.
    const auto wholeFrames = [this](std::ptrdiff_t count) {
        return count - count % static_cast<std::ptrdiff_t>(channels_);
    };
    samples_.erase(samples_.begin(), samples_.begin() + wholeFrames(std::ranges::find_if(samples_, audible) -
                                                                    samples_.begin()));
    const auto tail = std::find_if(samples_.rbegin(), samples_.rend(), audible) - samples_.rbegin();
    samples_.erase(samples_.end() - wholeFrames(tail), samples_.end());

    const auto fadeIn = static_cast<float>(samplesIn(kFadeInSeconds));
    const auto fadeOut = static_cast<float>(samplesIn(kFadeOutSeconds));
    // In mono the fades span 88 and 882 samples: the first sample becomes 0 and the last is scaled
    // by 1/882.
    for (size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= std::min(
            {1.F, static_cast<float>(i) / fadeIn, static_cast<float>(samples_.size() - i) / fadeOut});
}

void Clip::foldIntoLoop(double seconds) {
    const size_t length = samplesIn(seconds);
    // A tail longer than the loop wraps round repeatedly. The length must not be 0 here, and a
    // clip that is too short is filled up with silence.
    for (size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

size_t Clip::samplesIn(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * kSampleRate)) * channels_;
}

double Clip::peak() const {
    float highest = 0;
    for (const float sample : samples_)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double Clip::loudestRms() const {
    const size_t window = samplesIn(kLoudnessSeconds);
    double energy = 0;
    double most = 0;
    // `energy` is a running sum over the last `window` samples: each step adds one square and
    // drops the one that falls out. A clip shorter than the window is still divided by the full
    // window, so it measures quieter.
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        if (i >= window)
            energy -= samples_[i - window] * samples_[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Clip::scale(double factor) {
    for (float& sample : samples_)
        sample *= static_cast<float>(factor);
}

} // namespace pack
