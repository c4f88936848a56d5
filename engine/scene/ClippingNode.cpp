/*
 * Draws the children through a mask that the stencil's own drawing makes. The stencil is not in
 * the list of children, so its enter and exit calls are passed on here, after the node's own, and
 * it is visited with this node's transform.
 */
#include "scene/ClippingNode.h"

#include "graphics/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = createAndInit<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_)
        return;
    if (stencil_ && stencil_->isRunning()) {
        // Holds the old stencil until the frame's objects are released, since the assignment below
        // gives up this node's reference.
        keepForFrame(stencil_);
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning())
        stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // `setStencil` may have entered it already, and it must not be entered twice.
    if (stencil_ && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    if (stencil_)
        stencil_->onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (stencil_)
        stencil_->onExit();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible())
        return;
    const Affine toWorld = parentToWorld * toParentTransform();
    const auto drawStencil = [&] {
        if (stencil_)
            stencil_->visit(renderer, toWorld);
    };
    renderer.pushMask(drawStencil, alphaThreshold_, inverted_);
    drawWithChildren(renderer, toWorld);
    // Undoes the push above, so that what is drawn later is not masked as well.
    renderer.popMask();
}

} // namespace engine
