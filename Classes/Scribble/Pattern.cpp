/*
 * Scans the line art for empty pixels and flood-fills the region around each one found, handing
 * out palette colours in order. The fill runs in the caller or on a worker, holds the mutex
 * throughout and raises refreshDue_ at the end. The per-frame update polls that flag on the engine
 * thread, joins the worker, shows the buffer and tells the delegate. filling_ is a plain bool and
 * belongs to the engine thread; the atomics carry what crosses over.
 */
#include "Scribble/Pattern.h"

#include "Scribble/PatternLoadDelegate.h"
#include "Scribble/ScribbleUtil.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "graphics/Image.h"

#include <algorithm>

namespace velmira {
namespace {

/// The values that the channel at `shift` takes in the palette.
std::vector<std::uint8_t> levels(int shift) {
    // By default red and green run 5, 10 and so on to 250, 50 values each, and blue is just 128.
    // Counting in int lets the loop end even when the last level is 255; a byte would wrap.
    const int last = static_cast<std::uint8_t>(Pattern::_patternEndColor >> shift);
    std::vector<std::uint8_t> values;
    for (int value = static_cast<std::uint8_t>(Pattern::_patternStartColor >> shift); value <= last;
         value += std::max(Pattern::_patternColorStep, 1))
        values.push_back(static_cast<std::uint8_t>(value));
    return values;
}

void logTime(std::string_view stage) {
    log::debug("{:<10} {} {}", stage, ScribbleUtil::getInstance()->getCurrentTimeByMicroseconds(),
               wallclock::seconds());
}

} // namespace

Pattern* Pattern::create(const std::string& image) {
    return createAndInit<Pattern>(image);
}

Pattern::Pattern() {
    for (const std::uint8_t blue : levels(0))
        for (const std::uint8_t green : levels(8))
            for (const std::uint8_t red : levels(16))
                palette_.push_back({red, green, blue, 255});
}

bool Pattern::init(const std::string& image) {
    scheduleUpdate();
    return BoundaryFillNode::init(image);
}

void Pattern::fillPattern() {
    if (!filling_)
        fillRegions({});
}

void Pattern::fillPatternAsync() {
    if (std::exchange(filling_, true))
        return;
    // A map from fillPattern may still be waiting to be shown. Left set, its flag would make the
    // next frame join this worker and block until it is done.
    refreshDue_ = false;
    worker_ = std::jthread([this](const std::stop_token& stop) { fillRegions(stop); });
}

void Pattern::fillRegions(const std::stop_token& stop) {
    const std::lock_guard lock(mutex_);
    logTime("start");
    fillCount_ = 0;
    const int height = buffer().height();
    // Rows run from height - 1 down to 1, so row 0 gives no seeds. With a height of 4, progress
    // reads 0.25, 0.5 and 0.75. A stop takes effect between rows.
    for (int y = 1; y < height && !stop.stop_requested(); ++y) {
        if (!fillRegionsInRow(height - y)) {
            log::warning("the line art has more than {} regions; the rest stay empty", palette_.size());
            break;
        }
        progress_ = static_cast<float>(y) / height;
    }
    log::debug("pre fill number {}", fillCount_);
    logTime("middle");
    refreshDue_ = true;
}

bool Pattern::fillRegionsInRow(int row) {
    for (int column = 1; column < buffer().width(); ++column) {
        if (buffer().pixel(column, row).a != 0)
            continue;
        // Tested on meeting one more empty pixel, so exactly as many regions as colours raises no
        // warning.
        if (fillCount_ == palette_.size())
            return false;
        ScanLineSeedFill(column, row, palette_[fillCount_++], kBlack);
    }
    return true;
}

void Pattern::loadPercent() {
    if (delegate_)
        delegate_->loadPercent(this, progress_);
    if (refreshDue_.exchange(false))
        refreshPatternData();
}

void Pattern::refreshPatternData() {
    // The worker must be done before the buffer is shown. Called directly during a fill, this
    // blocks until the map is made.
    if (worker_.joinable())
        worker_.join();
    filling_ = refreshDue_ = false;
    updateImage();
    if (delegate_)
        delegate_->loadEnded(this);
}

RefPtr<Image> Pattern::getPatternImage() const {
    const std::lock_guard lock(mutex_);
    auto image = makeRef<Image>(buffer().width(), buffer().height(), kTransparent, buffer().pixelsPerPoint());
    std::ranges::copy(buffer().pixels(), image->pixels().begin());
    return image;
}

bool Pattern::savePattern(const std::string& path) const {
    return getPatternImage()->save(path, Image::Format::OpaquePng);
}

} // namespace velmira
