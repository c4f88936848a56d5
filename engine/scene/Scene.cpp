/*
 * Makes scenes, either empty or holding one given layer.
 */
#include "scene/Scene.h"

namespace engine {

Scene* Scene::create() {
    return createAndInit<Scene>();
}

Scene* Scene::createWith(Node* layer) {
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

} // namespace engine
