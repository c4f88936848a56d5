// An unseen layer that takes every touch that begins while it is on stage. See ParentScene::addBankLayer.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class Scene;
}

namespace velmira {

class BankLayer : public Layer {
public:
    static BankLayer* create() { return createAndInit<BankLayer>(); }
    static Scene* scene();

    bool init() override;

    /// Dims what lies below.
    void showBlack();
};

} // namespace velmira
