// Shows a snapshot in a photo frame, and offers to save it to the album, to close or to head for the map.
#pragma once

#include "framework/AlbumSaver.h"
#include "popups/Dialog.h"

namespace velmira {

class SaveLayer final : public Dialog, public AlbumSaver {
public:
    static constexpr int kSaveTag = 10;
    static constexpr int kCloseTag = 11;
    static constexpr int kNextTag = 12;

    static SaveLayer* create() { return createAndInit<SaveLayer>(); }
    static Scene* scene();
    SaveLayer();

    /// The snapshot, to be set before the popup enters. The frame shows its middle; all of it is saved.
    PROPERTY(RefPtr<RenderTexture>, Texture1, texture1_);

    void onEnter() override;

private:
    void initLoad() override;
    void addPhoto();
    void onBtn(Widget& sender) override;
    void onAction(int tag);
    void save();

    Sprite* photoFrame_ = nullptr;
    bool entered_ = false;
};

} // namespace velmira
