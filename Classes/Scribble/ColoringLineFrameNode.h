// A colouring page that works its region map out from the line art. It colours once `setPattern` has done so.
#pragma once

#include "Scribble/ColoringNode.h"
#include "Scribble/PatternOwner.h"

namespace velmira {

class ColoringLineFrameNode : public ColoringNode, public PatternOwner {
public:
    /// Null when the picture does not load.
    static ColoringLineFrameNode* create(const std::string& lineArt);
    /// A page that shows nothing itself, and colours another node's canvas.
    static ColoringLineFrameNode* createWithCanvas(RenderTexture* canvas);

    using ColoringNode::init;
    bool init(const std::string& lineArt) { return init(lineArt, lineArt); }

    /// Starts on the region map, on a worker thread.
    void setPattern(const std::string& lineArt, int tolerance);
    /// Uses another node's pattern; call `updatePattern` when its map is ready.
    void setPattern(Pattern* pattern);
    void updatePattern();

    void loadEnded(Pattern* pattern) override;
    void initPattern(const std::string& /*regionMap*/) override {}

private:
    void uncoverPattern() override;
};

} // namespace velmira
