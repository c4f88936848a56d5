// The gift room: a wide, scrolling room whose wrapped boxes are bought with coins and stay open for good.
#pragma once

#include "framework/ParentScene.h"
#include "scene/Touch.h"

namespace engine {
class ScrollView;
class Widget;
} // namespace engine

namespace velmira {

class GiftVo;

class Gift final : public ParentScene {
public:
    // A gift's nodes are tagged with these plus its number. A present that moves has no tag.
    static constexpr int kBoxTags = 100;
    static constexpr int kOutlineTags = 200;
    static constexpr int kPictureTags = 300;

    static Gift* create() { return createAndInit<Gift>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleasedCallBack(Key) override { backHome(); }
    void backAction() override;

private:
    void addRoom();
    void addWrapped(const GiftVo& gift);
    void addPresent(const GiftVo& gift);
    void addGiftAni(const GiftVo& gift);
    void addToRoom(Node* node, Vec2 position, int z = 0, int tag = kNoTag);
    void addLooping(std::string_view skeleton, std::string_view animation, Vec2 position, int z = 0);

    void onBtn(const GiftVo& gift, TouchPhase phase);
    void offer(const GiftVo& gift);
    void purchase(const GiftVo& gift);
    void showBoxLayer(const GiftVo& gift);
    void reveal(const GiftVo& gift);

    RefVector<GiftVo> gifts_;
    ScrollView* scrollView_ = nullptr;
    /// The background picture, and parent of all that stands in the room but the outlines.
    Sprite* room_ = nullptr;
};

} // namespace velmira
