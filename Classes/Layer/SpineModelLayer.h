// The pet of the grooming scene: a skeleton, and paint canvases that its slots show.
#pragma once

#include "Layer/PetModelLayer.h"
#include "Layer/SlotCanvases.h"

namespace engine {
class Action;
class RenderTexture;
class Scene;
} // namespace engine

namespace velmira {

/// FuncName is the skeleton's folder and ArmName the animation that it loops. Before `displayLayer`, and for
/// a slot, bone, canvas or picture that does not exist, an operation does nothing.
class SpineModelLayer final : public PetModelLayer {
public:
    static SpineModelLayer* create();
    static Scene* scene();
    ~SpineModelLayer() override;

    PROPERTY(std::string, SkinName, skinName_);

    void displayLayer();
    /// Null until `displayLayer` has made it.
    SkeletonNode* skeleton() const;
    /// Gives slots the filled canvases that the model table asks for.
    void initModel();
    void changeSkinName(std::string_view skinName);
    /// Shows the picture in the slot.
    void addSpriteToSlot(std::string_view slot, const std::string& image);

    /// See SlotCanvases::bind. Without a parent, the canvas is added to this layer.
    void initScribbleNode(std::string_view slot, const std::string& image, BrushType type, bool fill,
                          Node* parent = nullptr);
    /// Readies the solid brush, whatever brush is named.
    void nodeBegan(std::string_view slot, const std::string& brush, BrushType type);
    /// Readies the solid brush to erase, whatever brush and type are named.
    void nodeEaseBegan(std::string_view slot, const std::string& brush, BrushType type);
    void nodeMove(std::string_view slot, Vec2 from, Vec2 to);
    /// Clears the canvas for `Mask`, and otherwise stamps the picture at the skeleton's position.
    void nodeEnd(std::string_view slot, const std::string& image, BrushType type);
    /// The slot keeps showing what was painted.
    void nodeRemove(std::string_view slot);
    void skinClear(std::string_view slot);

    /// Whether the point lies in the 60 by 60 square round the bone.
    bool checkBoneCollision(std::string_view bone, Vec2 point) const;
    /// Makes the slot vanish a tenth of a second from now.
    void boneFadeout(std::string_view slot);

    /// Forgets the canvases and ArmFileName's armatures.
    void clearData();
    void onExit() override;

    // ModelLayer's operations on bone displays, which a skeleton does not have. They let either layer be
    // driven by the same calls.
    void hideBone(std::string_view) {}
    void showBone(std::string_view) {}
    void visibleBone(std::string_view, bool) {}
    void changeSkin(std::string_view, std::string_view, std::string_view) {}
    void addFaceBone(std::string_view, RenderTexture*) {}
    void changeBoneByTexture(std::string_view, RenderTexture*) {}
    void changeBoneBySprite(std::string_view, Sprite*) {}
    bool checkBoneAlpha(std::string_view, Vec2, const Image*) const { return false; }
    void checkCollisionBone(std::string_view, Vec2) {}
    void checkCollisionBone2(std::string_view, Vec2, std::string_view) {}
    bool checkBoneOk(std::string_view, int) const { return false; }
    void addAnimationPrompt(int, std::string_view, std::string_view, std::string_view) {}
    bool stoneCollisionBone(int, std::string_view, int, Vec2) { return false; }
    bool furCollisionBone(int, std::string_view, int, Vec2) { return false; }
    void furOk(int) {}
    void boneFadeOut(std::string_view, float, float) {}
    void boneFadeIn(std::string_view, float) {}
    void boneAction(std::string_view, const RefPtr<Action>&) {}
    void boneStopAction(std::string_view) {}
    Vec2 getBonePoint(std::string_view) const { return {}; }
    Rect getBoneRect(std::string_view) const { return {}; }
    void playAni(int) {}

private:
    RefPtr<SkeletonNode> skeleton_;
    SlotCanvases scribbleNodes_;
};

/// Without a layer there is no canvas to clear.
inline void skinClear(std::string_view) {}

} // namespace velmira
