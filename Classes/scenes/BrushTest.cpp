/*
 * Builds a one-button screen; when a touch on the button ends, onBtn makes two sprites, hands the
 * face's texture to the bite's program and renders both into a texture added at the design centre.
 */
#include "scenes/BrushTest.h"

#include "graphics/Program.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace velmira {
namespace {

constexpr Vec2 kButtonPosition{71, 579};
constexpr int kButtonZ = 300;

} // namespace

bool BrushTest::init() {
    if (!ParentScene::init())
        return false;
    auto* button = Button::create("firework/btn_pause.png");
    button->setTouchHandler([this](Widget& sender, TouchPhase phase) { onBtn(sender, phase); });
    KxVisibleRect::setPosition(button, kButtonPosition, Edge::Top | Edge::Left);
    addChild(button, kButtonZ);
    return true;
}

void BrushTest::onBtn(Widget&, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    Sprite* bite = Sprite::create("cake/eat.png");
    Sprite* face = Sprite::create("face.png");
    const Size size = face->contentSize();
    face->setPosition(size.centre());
    bite->setPosition(size.centre());
    bite->setBlend(kBlendReplace);
    bite->program()->setUniform("v_texSize_target", size);
    bite->program()->setUniform("s_texture_target", face->texture());

    auto* picture = RenderTexture::create(size);
    picture->setPosition(kDesignCentre);
    addChild(picture);
    // The order matters: the bite is drawn with kBlendReplace, so rendering it before the face
    // would leave the face drawn over it.
    picture->render(face);
    picture->render(bite);
}

} // namespace velmira
