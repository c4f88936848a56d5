/*
 * Builds stage pieces for scenes and attaches each one to the node it is given. The pet and the
 * hand are attached only if they load, and the caller gets null otherwise.
 */
#include "scenes/Props.h"

#include "Layer/DressedPet.h"
#include "animation/ArmatureCache.h"
#include "animation/ArmatureNode.h"
#include "animation/SkeletonNode.h"
#include "framework/KxVisibleRect.h"
#include "scene/Sprite.h"

namespace velmira {

void addForeground(Node& scene, std::string_view picture, int z) {
    Sprite* strip = Sprite::create(picture);
    // The anchor at the bottom centre makes y 0 the strip's lower edge; a centred one would sink
    // half the picture below the screen.
    strip->setAnchor({0.5f, 0});
    KxVisibleRect::setPosition(strip, {kDesignCentre.x, 0}, Edge::Bottom);
    scene.addChild(strip, z);
}

SkeletonNode* addDressedPet(Node& scene, std::string_view pet, Vec2 feet, float scale, int z, int tag) {
    SkeletonNode* figure = createDressedPet(pet);
    if (figure) {
        KxVisibleRect::setPosition(figure, feet);
        figure->setScale(scale);
        scene.addChild(figure, z, tag);
    }
    return figure;
}

Node* addHintHand(Node& parent, Vec2 fingertip, int z) {
    ArmatureCache::get().reloadFile("animation/hand_motion/hand_motion.ExportJson");
    ArmatureNode* hand = ArmatureNode::create("hand_motion");
    if (hand) {
        hand->setPosition(fingertip);
        hand->play(0);
        parent.addChild(hand, z);
    }
    return hand;
}

} // namespace velmira
