/*
 * Swaps in a new region map for a node and relays the map's progress and completion to a further
 * delegate. The pattern holds a bare pointer back to its owner, so replacing the pattern or
 * destroying the owner cuts that link.
 */
#include "Scribble/PatternOwner.h"

#include "Scribble/Pattern.h"
#include "core/Files.h"

namespace velmira {
namespace {

constexpr int kPatternZ = -1;
constexpr const char* kDebugFile = "pattern_debug.png";

} // namespace

PatternOwner::~PatternOwner() {
    PatternOwner::setPatternNode(nullptr);
}

Pattern* PatternOwner::getPatternNode() const {
    return pattern_;
}

void PatternOwner::setPatternNode(Pattern* pattern) {
    // The old pattern may outlive this owner. If it has been given another delegate meanwhile,
    // that one is left in place.
    if (pattern_ && pattern_ != pattern && pattern_->getDelegate() == this)
        pattern_->setDelegate(nullptr);
    pattern_ = pattern;
}

Pattern* PatternOwner::loadPattern(Node& node, const std::string& lineArt, int tolerance) {
    Pattern* pattern = Pattern::create(lineArt);
    if (!pattern)
        return nullptr;
    if (pattern_)
        pattern_->removeFromParent();
    pattern->setBoundaryTolerance(tolerance);
    pattern->setDelegate(this);
    pattern->setVisible(false);
    node.addChild(pattern, kPatternZ);
    setPatternNode(pattern);
    return pattern;
}

void PatternOwner::debugPattern(bool debugging) {
    if (!debugging)
        return;
    debugging_ = true;
    uncoverPattern();
    if (pattern_)
        pattern_->setVisible(true);
}

void PatternOwner::loadPercent(Pattern* pattern, float progress) {
    if (delegate_)
        delegate_->loadPercent(pattern, progress);
}

void PatternOwner::loadEnded(Pattern* pattern) {
    if (delegate_)
        delegate_->loadEnded(pattern);
    if (!debugging_)
        return;
    // A newly loaded pattern starts hidden, so it is uncovered again here, after the delegate has
    // had its turn.
    debugPattern(true);
    pattern->savePattern(Files::get().writablePath() + kDebugFile);
}

} // namespace velmira
