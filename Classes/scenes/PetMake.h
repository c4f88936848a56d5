// The make-over: the child drags a hair style onto the pet on the first page, and rubs a dye in on the
// second.
#pragma once

#include "Layer/DyeCoat.h"
#include "scenes/DressingRoom.h"

#include <optional>

namespace velmira {

class ItemBarMove;

/// The results go to the table petmodel at once, and to dress-up through the settings.
class PetMake final : public DressingRoom {
public:
    static PetMake* create() { return createAndInit<PetMake>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    /// The drier or the dye that follows the finger.
    PROPERTY(RefPtr<Sprite>, SelTool, tool_);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void backAction() override;
    void nextAction() override;

    // The canvas of one body part, by its slot; the dye uses them on every part.

    void initScribbleNode(std::string_view slot, const std::string& picture, Scribble::BrushType type,
                          bool fill);
    /// Whatever brush is named, the part paints with the solid brush.
    void nodeBegan(std::string_view slot, std::string_view brush, Scribble::BrushType type);
    void nodeMove(std::string_view slot, Vec2 from, Vec2 to);
    void nodeEnd(std::string_view slot, const std::string& picture, Scribble::BrushType type);

private:
    /// The ids of the rows of the table maketool.
    enum class Page { Hair = 1, Dye = 2 };

    struct Voice {
        std::string_view line;
        bool locked = false;
    };

    void addPet();
    void addOptionBar();
    void turnTo(Page page);

    void onDragBegan(int optionId, Vec2 point);
    void onDragMoved(int optionId, Vec2 point);
    void onDragEnded(Vec2 iconPoint);
    void createTool(int optionId);
    void putToolAway(Vec2 iconPoint);

    void styleHair(int number);
    void databashHair() const;
    void databashTail() const;
    void rubDye(Vec2 point);
    void finishDye();
    void payOnce(bool& given);

    void soundAction1() { speak(dyeVoice_); }
    void soundAction2() { speak(hairVoice_); }
    void speak(Voice& voice);

    Page page_ = Page::Hair;
    SkeletonNode* skeleton_ = nullptr;
    std::optional<DyeCoat> coat_;
    ItemBarMove* optionBar_ = nullptr;

    int lastOption_ = 0;
    Vec2 lastPoint_;
    /// The dye that is being rubbed in, and for how many steps it has been.
    std::string skinName_;
    int dyeSteps_ = 0;

    Voice hairVoice_;
    Voice dyeVoice_;
    bool hairCoinGiven_ = false;
    bool dyeCoinGiven_ = false;
    /// The start of the drag in progress has been heard. The bar reports none for an option that is for sale.
    bool dragging_ = false;
    /// A tool is out, or on its way back.
    bool busy_ = false;
};

} // namespace velmira
