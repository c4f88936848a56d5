// What the nodes that make a region map from line art share: the pattern, a delegate of their own, debugging.
#pragma once

#include "Prelude.h"
#include "Scribble/PatternLoadDelegate.h"

namespace engine {
class Node;
}

namespace velmira {

class PatternOwner : public PatternLoadDelegate {
public:
    virtual Pattern* getPatternNode() const;
    virtual void setPatternNode(Pattern* pattern);

    /// It hears whatever this hears from the pattern.
    PatternLoadDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }

    /// True shows the region map in place of the picture, and saves later maps in the writable folder.
    void debugPattern(bool debugging);

    void loadPercent(Pattern* pattern, float progress) override;
    void loadEnded(Pattern* pattern) override;

protected:
    ~PatternOwner() override;

    /// Replaces the pattern by a new hidden child of `node`. Null, and no change, when the file does not
    /// load.
    Pattern* loadPattern(Node& node, const std::string& lineArt, int tolerance);
    /// Hides the line frame and clears the canvas.
    virtual void uncoverPattern() = 0;

private:
    RefPtr<Pattern> pattern_;
    PatternLoadDelegate* delegate_ = nullptr;
    bool debugging_ = false;
};

} // namespace velmira
