// What the two developer scenes for painting share. No player reaches them.
#pragma once

#include "framework/ParentScene.h"

namespace velmira {

class PaintTestScene : public ParentScene {
public:
    /// Frees the pictures of the scene before.
    void onEnter() override;
    /// The back key asks whether to quit.
    void onKeyReleasedCallBack(Key key) override;
};

} // namespace velmira
