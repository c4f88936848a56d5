// Hears, on the engine thread, how a pattern's region map is coming along.
#pragma once

namespace velmira {

class Pattern;

class PatternLoadDelegate {
public:
    /// Every frame, with the progress from 0 to 1.
    virtual void loadPercent(Pattern* pattern, float progress) = 0;
    virtual void loadEnded(Pattern* pattern) = 0;

protected:
    virtual ~PatternLoadDelegate() = default;
};

} // namespace velmira
