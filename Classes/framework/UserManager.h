// What one scene leaves for another within a launch. Nothing here is stored.
#pragma once

#include "Prelude.h"

namespace engine {
class RenderTexture;
}

namespace velmira {

class Clothes;

/// The value of GoScene on the way back to the map; 1 to 8 are the map's places.
inline constexpr int kGoSceneMap = 11;

class UserManager final {
public:
    static UserManager* getInstance();

    /// Where the flow is heading.
    PROPERTY(int, GoScene, goScene_);
    /// "petA" to "petD".
    PROPERTY(std::string, SelPetName, selPetName_);
    PROPERTY(int, Modelid, modelId_);

    /// The category whose options an option bar shows.
    PROPERTY(RefPtr<Clothes>, Clothes, clothes_);
    /// How many options with a state above Free have been applied.
    PROPERTY(int, StateCount, stateCount_);

    // The pending purchase (see coins::offer): its price, its picture and the statement that records it.
    PROPERTY(int, SelItemIconNum, selItemIconNum_);
    PROPERTY(std::string, SelItemIconName, selItemIconName_);
    PROPERTY(std::string, ItemUpdateSql, itemUpdateSql_);

    // The decorated cake and its plate, on their way to being eaten.
    PROPERTY(RefPtr<RenderTexture>, CakeTexture, cakeTexture_);
    PROPERTY(int, CakeSelPlateNum, cakeSelPlateNum_);

    // No scene of the game uses these at present.
    PROPERTY(int, CurrSene, currentScene_);
    PROPERTY(int, MapModelid, mapModelId_);
    PROPERTY(int, GameReset, gameReset_);
    PROPERTY(int, CurrBoardIndex, currentBoardIndex_);
    PROPERTY(int, dressNum, dressNum_);
    PROPERTY(std::string, DressName, dressName_);
    PROPERTY(RefPtr<RenderTexture>, MakeTexture, makeTexture_);
    PROPERTY(RefPtr<RenderTexture>, DressTexture, dressTexture_);
    PROPERTY(RefPtr<RenderTexture>, FlowerTexture, flowerTexture_);
    PROPERTY(RefPtr<RenderTexture>, ShowTexture, showTexture_);
    PROPERTY(int, BagFuncIndex, bagFuncIndex_);
    PROPERTY(bool, IsNailRtnHand, isNailRtnHand_);
    PROPERTY(int, GoNailScene, goNailScene_);
    PROPERTY(int, NailBgIndex, nailBgIndex_);
    PROPERTY(int, NailIndex, nailIndex_);
    PROPERTY(int, SelFingerIndex, selFingerIndex_);
    PROPERTY(int, FingerColorIndex, fingerColorIndex_);
    PROPERTY(bool, IsApplyAll, isApplyAll_);
};

} // namespace velmira
