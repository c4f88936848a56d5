// The engine's overhead: what the floors draw, through the scene graph.

#include "Bench.h"
#include "Pictures.h"
#include "graphics/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace bench {
namespace {

void addSprite(Scene& scene, Texture* texture, Vec2 corner) {
    Sprite* sprite = Sprite::create(texture);
    // A sprite is placed by its centre, so half the texture's size is added to the corner.
    sprite->setPosition(corner + texture->size().centre());
    scene.addChild(sprite);
}

// Allows 15 percent over the floor for going through the scene graph. The backdrop is added first
// and lies under the discs, which all share one texture.
const Benchmark sprites("Engine/Sprites", {kSpritesFloor, 1.15}, [](State& state) {
    Scene* scene = Scene::create();
    addSprite(*scene, Texture::create(*backdrop(kWidth, kHeight)), {});
    const auto texture = Texture::create(*disc());
    for (int i = 0; i < kSpriteCount; ++i)
        addSprite(*scene, texture, spriteCorner(i));
    Director::get().replaceScene(scene);
    timeFrames(state);
});

} // namespace
} // namespace bench
