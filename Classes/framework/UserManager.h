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
    PROPERTY(int, BagFuncIndex, bagFuncIndex_);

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
};

} // namespace velmira
