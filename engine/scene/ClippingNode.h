// Shows its children only where its stencil draws or, when inverted, only elsewhere.
#pragma once

#include "scene/Node.h"

namespace engine {

/// The stencil is placed like a child, and its actions run, but it is never seen. No stencil is an empty one.
class ClippingNode final : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// The stencil counts where its alpha is above this; 0 at first.
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};

} // namespace engine
