// A pet made of an armature: its bones are dressed from a table, painted on, and cleared of stones and fur.
#pragma once

#include "Layer/PetModelLayer.h"

namespace engine {
class Action;
class ArmatureBone;
class ArmatureNode;
class RenderTexture;
class Scene;
} // namespace engine

namespace velmira {

class ScribbleArmatureNode;

/// ArmName is the armature, from the file ArmFileName. An operation on a bone, display, child or canvas that
/// does not exist does nothing, and answers false or zero.
class ModelLayer final : public PetModelLayer {
public:
    static ModelLayer* create();
    static Scene* scene();
    ~ModelLayer() override;

    /// Shows the armature in its first movement and, when IsInit is set, dresses it.
    void displayLayer();
    /// Null until `displayLayer` has made it.
    ArmatureNode* armature() const;
    /// Dresses the bones as the model table says.
    void initModel();
    /// Plays the movement whose name is the number.
    void playAni(int number);
    /// Forgets the canvases and ArmFileName's armatures.
    void clearData();
    void onExit() override;

    // ---- Bone displays

    void hideBone(std::string_view bone);
    void showBone(std::string_view bone);
    void visibleBone(std::string_view bone, bool visible);
    /// Puts the picture on the bone, or on the alternative when there is no such bone.
    void changeSkin(std::string_view bone, std::string_view alternative, const std::string& picture);
    void changeBoneBySprite(std::string_view bone, Sprite* sprite);
    void changeBoneByTexture(std::string_view bone, RenderTexture* picture);
    /// Hands the picture's sprite, shrunk, to the bone, and moves the bone to where the face belongs.
    void addFaceBone(std::string_view bone, RenderTexture* picture);

    /// Afterwards the bone is hidden, and its canvas is gone.
    void boneFadeOut(std::string_view bone, float delaySeconds, float seconds);
    void boneFadeIn(std::string_view bone, float seconds);
    /// Runs the action on the bone's first display, in place of any others.
    void boneAction(std::string_view bone, const RefPtr<Action>& action);
    void boneStopAction(std::string_view bone);

    /// The display's box, and its centre, in the world.
    Rect getBoneRect(std::string_view bone) const;
    Vec2 getBonePoint(std::string_view bone) const { return getBoneRect(bone).centre(); }

    // ---- Canvases

    /// Makes a canvas the bone's display, with the picture as target and brush; or re-targets the one it has.
    void initScribbleNode(std::string_view bone, const std::string& picture, BrushType type, bool fill);
    void nodeBegan(std::string_view bone, const std::string& brush, BrushType type);
    /// Readies the brush to fade the canvas a little with every stamp, whatever type is named.
    void nodeEaseBegan(std::string_view bone, const std::string& brush, BrushType type);
    void nodeMove(std::string_view bone, Vec2 from, Vec2 to);
    /// Clears the canvas for `Mask`, and otherwise stamps the picture at the armature's position.
    void nodeEnd(std::string_view bone, const std::string& picture, BrushType type);
    void nodeRemove(std::string_view bone);

    // ---- Hit tests and grooming steps. A display can be hit once, and is then done.

    /// Whether the image, laid over the bone's display, is solid under the point.
    bool checkBoneAlpha(std::string_view bone, Vec2 point, const Image* image) const;
    /// A hit fades the display out.
    void checkCollisionBone(std::string_view bone, Vec2 point);
    /// A hit fades the display out, and shows the picture in its place for a moment.
    void checkCollisionBone2(std::string_view bone, Vec2 point, const std::string& picture);
    /// Whether the stem's bones 1 to `count` are all done.
    bool checkBoneOk(std::string_view stem, int count) const;
    /// Plays a hint over a display that is not done yet.
    void addAnimationPrompt(int tag, std::string_view bone, std::string_view file,
                            std::string_view armatureName);

    /// Uncovers the stones that are hit and removes their hints, tagged `tagBase` plus their number. When
    /// four are uncovered they fall, one after the other. True for a hit.
    bool stoneCollisionBone(int tagBase, std::string_view stem, int count, Vec2 point);
    /// Lifts a tuft of fur that is hit, which then waits for `furOk`. True for a hit.
    bool furCollisionBone(int tagBase, std::string_view stem, int count, Vec2 point);
    /// Cuts the waiting tuft and lets it fall; the fourth is celebrated.
    void furOk(int tagBase);

private:
    void healRash() override;

    void dress(SetUp setUp, const std::string& stem, int count);
    ArmatureBone* findBone(std::string_view name) const;
    ScribbleArmatureNode* findCanvas(std::string_view bone) const;
    Node* displayOf(std::string_view bone) const;
    /// Selects the bone's first display and returns it.
    Node* showFirstDisplay(std::string_view bone);
    /// The bone's display, now marked as done, if the point lies on it and it was not done before.
    Node* hit(std::string_view bone, Vec2 point);
    Vec2 centreOf(const Node& display) const;
    void dropStones(std::string_view stem);

    RefPtr<ArmatureNode> armature_;
    RefMap<ScribbleArmatureNode> scribbleNodes_;
    int skinChangeCount_ = 0;
    int stoneCount_ = 0;
    int furCount_ = 0;
    int furIndex_ = 0; ///< The number of the tuft that waits for `furOk`; 0 for none.
};

} // namespace velmira
