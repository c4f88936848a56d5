// Decorating the house for a party: lights, wallpaper and things to drag about, a pet, and a photo of it all.
#pragma once

#include "framework/AlbumSaver.h"
#include "scenes/DecoratingScene.h"

namespace engine {
class SkeletonNode;
} // namespace engine

namespace velmira {

class TouchSprite;

/// Nothing that is placed outlasts the visit.
class HouseLayer final : public DecoratingScene, private AlbumSaver {
public:
    static constexpr int kBannerTag = 300;
    static constexpr int kLightsTag = 350;
    static constexpr int kBalloonsTag = 400;
    static constexpr int kCakeTag = 410;
    static constexpr int kDecorationTag = 420;

    static HouseLayer* create() { return createAndInit<HouseLayer>(); }
    static Scene* createScene() { return Scene::createWith(create()); }
    HouseLayer();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Brings in another pet.
    void randomAction() override { addPet(); }
    void confirmAction() override;
    /// Takes a photo, which goes to the album once the host has given its permission.
    void saveAction() override;

    /// Null if its skeleton did not load.
    SkeletonNode* pet() const { return pet_; }
    /// The latest photo.
    PROPERTY(RefPtr<RenderTexture>, Texture, texture_);

private:
    void addPet();

    void onItemBar(int number) override;
    void hangLights(int number);
    void tieBalloons(int number);
    void placeItem(int tag, Vec2 designPoint, int number);
    SkeletonNode* addSkeleton(std::string_view folder, Vec2 designPoint, int z, int tag);
    static std::string_view getCategoryName(int tag);
    static std::string itemPicture(int tag, int number, bool held);

    void onSelIconTouchBegan(TouchSprite& item, int number);
    void onSelIconTouchMoved(TouchSprite& item);
    static void onSelIconTouchEnded(TouchSprite& item, int number);
    bool pickUp(Vec2 point);
    void carry(Vec2 point);
    void putDown();
    /// Moves the node by the finger's step, unless that would take it too near an edge of the screen.
    bool followFinger(Node& node, Vec2 point);
    void animatePet(std::string_view animation, bool loop);

    void setControlsVisible(bool visible);

    std::vector<std::string_view> petPool_;
    int lastPet_ = 0;
    SkeletonNode* pet_ = nullptr;
    // Null until they are first chosen.
    SkeletonNode* lights_ = nullptr;
    SkeletonNode* balloons_ = nullptr;

    /// What the finger carries, other than an item: the balloons or else the pet.
    bool carriesBalloons_ = false;
    Vec2 lastTouch_;
};

} // namespace velmira
