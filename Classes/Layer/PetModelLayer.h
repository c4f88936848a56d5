// What the two pet model layers share: their properties, loose sprites, pixel tests and the two treatments.
#pragma once

#include "Prelude.h"
#include "Scribble/Scribble.h"
#include "scene/Layer.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace velmira {

class Model;
class ScribbleNode;

/// Set the properties, then call the subclass's `displayLayer` once. Points are world points.
class PetModelLayer : public Layer {
public:
    using BrushType = Scribble::BrushType;

    /// Names the model's folder and its table in the content database.
    PROPERTY(std::string, FuncName, funcName_);
    PROPERTY(bool, IsInit, isInit_, true);
    PROPERTY(std::string, ArmFileName, armFileName_);
    PROPERTY(std::string, ArmName, armName_);
    PROPERTY(Vec2, ArmPosition, armPosition_, 480, 240);
    PROPERTY(float, ArmScale, armScale_, 1.f);
    PROPERTY(bool, IsNext, isNext_, false);

    /// Adds a sprite in place of the child that has the tag.
    Sprite* addSprite(std::string_view file, Vec2 position, int z, int tag);
    void setSpriteVisible(int tag, bool visible);

    /// Whether the image, laid unscaled over the sprite's content box, is solid under the point. The sprite
    /// may be hidden; a null sprite or image gives false.
    static bool checkSpriteAlpha2(const Node* sprite, Vec2 point, const Image* image);
    /// The same for the child with the tag.
    bool checkSpriteAlpha(int tag, Vec2 point, const Image* image) const;

    // Each treatment runs once. A point on the sore spot starts its armature, under the tag, and answers
    // true; the "Ok" then plays it out and celebrates.
    bool ointmentCollisionBone(int tag, std::string_view stem, int count, Vec2 point);
    void ointmentOk(int tag);
    bool oilCollisionBone(int tag, std::string_view stem, int count, Vec2 point);
    void oilOk(int tag);

    /// The rectangle scaled about its centre, in whole points.
    static Rect getScaleRect(const Rect& rect, float scale);

protected:
    /// The "initdo" of a row of the model table.
    enum class SetUp { Picture = 1, Overlay, FirstCanvas, Hidden, HiddenPicture, NumberedPicture };

    static constexpr int kModelZ = 3;

    RefVector<Model> modelRows() const;
    /// The name of the bone or slot with that number: "stone_2".
    static std::string numbered(std::string_view stem, int number);
    /// The stem alone for a count of 0, and otherwise its numbered names.
    static std::vector<std::string> namesOf(std::string_view stem, int count);
    // The model's own pictures for a stem.
    std::string pictureOf(std::string_view stem) const;
    std::string firstPictureOf(std::string_view stem) const;

    /// The node's content size at the world position of its local origin; scale and rotation are left out.
    static Rect worldBoxOf(const Node& node);
    static bool isSolidAt(const Rect& box, Vec2 point, const Image* image);

    /// Makes the picture the canvas's target and brush, then clears it for `Mask` and otherwise stamps once.
    static void finishCanvas(ScribbleNode& canvas, const std::string& picture, BrushType type, Vec2 stampAt);

    /// Sparkles and a sound for a finished step; the particles have `z` as their tag too.
    void celebrate(int z);
    /// The ointment has been rubbed in.
    virtual void healRash() {}

private:
    enum class Stage { NotStarted, Applied, Finished };
    struct Treatment;

    static const Treatment kOintment;
    static const Treatment kOil;

    bool apply(const Treatment& treatment, Stage& stage, int tag, Vec2 point);
    bool finish(const Treatment& treatment, Stage& stage, int tag);

    Stage ointmentStage_ = Stage::NotStarted;
    Stage oilStage_ = Stage::NotStarted;
};

} // namespace velmira
