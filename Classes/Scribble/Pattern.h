// Turns line art into a region map by giving each empty region a colour of its own.
#pragma once

#include "Scribble/BoundaryFillNode.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace velmira {

class PatternLoadDelegate;

/// The map shows, and the delegate hears of it, in the first frame on stage after it is made. While
/// `isFilling`, the pixel operations of BoundaryFillNode must not be used.
class Pattern final : public BoundaryFillNode {
public:
    // The palette of new patterns, as 0xRRGGBB. Gradients tell regions apart by red and green alone, so these
    // 2,500 colours share one blue.
    static inline std::uint32_t _patternStartColor = 0x050580;
    static inline std::uint32_t _patternEndColor = 0xfafa80;
    static inline int _patternColorStep = 5;

    /// Null when the picture does not load.
    static Pattern* create(const std::string& image);
    Pattern();

    using BoundaryFillNode::init;
    bool init(const std::string& image) override;
    void update(float /*seconds*/) override { loadPercent(); }

    /// Regions beyond the palette stay empty.
    void fillPattern();
    /// The same on a worker thread, which ends when the pattern is destroyed.
    void fillPatternAsync();
    bool isFilling() const { return filling_; }
    /// Shows the buffer and tells the delegate.
    void refreshPatternData();

    /// A copy of the buffer. While the worker is filling it, this waits.
    RefPtr<Image> getPatternImage() const;
    /// As a PNG file without alpha.
    bool savePattern(const std::string& path) const;

    PatternLoadDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }

private:
    void loadPercent();
    void fillRegions(const std::stop_token& stop);
    bool fillRegionsInRow(int row);

    std::vector<Color> palette_;
    std::size_t fillCount_ = 0;
    PatternLoadDelegate* delegate_ = nullptr;
    bool filling_ = false;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> refreshDue_ = false;
    mutable std::mutex mutex_;
    /// Last, so that it is stopped and joined before anything that it uses goes.
    std::jthread worker_;
};

} // namespace velmira
