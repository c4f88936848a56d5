/*
 * Builds a pet's skeleton, looks up its row in petmodel and puts the chosen pictures into the
 * skeleton's slots. Dressing from the row and changing the hair later both go through
 * `showPetPart`, which alone knows how slots and files are named.
 */
#include "Layer/DressedPet.h"

#include "Layer/SpineUtils.h"
#include "animation/SkeletonNode.h"
#include "core/Log.h"
#include "framework/DataManager.h"

namespace velmira {
namespace {

void dress(SkeletonNode& skeleton, std::string_view pet, const ModelVo& look) {
    skeleton.setSkin(look.getSkinName());
    // A pet without styled tails gets 0 for its tail, and the loop below passes over numbers that
    // are not positive, leaving those slots as they are.
    const std::pair<std::string_view, int> parts[] = {
        {"hair", look.getHair()},         {"tail", hasStyledTail(pet) ? look.getTail() : 0},
        {"necklace", look.getNecklace()}, {"tailwear", look.getTailwear()},
        {"headwear", look.getHeadwear()},
    };
    for (const auto& [part, number] : parts)
        if (number > 0)
            showPetPart(&skeleton, pet, part, number);
    if (look.getNecklace() > 0)
        log::debug("{}", look.getNecklace());
}

} // namespace

SkeletonNode* createDressedPet(std::string_view pet) {
    SkeletonNode* skeleton = SkeletonNode::create(pet);
    if (!skeleton)
        return nullptr;
    skeleton->setAnimation(0, "aniLoop", true);
    const auto looks = DataManager::getInstance()->queryPetModel(
        fmt::format("select * from petmodel where name = '{}'", pet));
    // A pet without a row keeps the look its skeleton loads with.
    if (!looks.empty())
        dress(*skeleton, pet, *looks.front());
    return skeleton;
}

// For petA, "hair" and 3, the slot petA_hair_1 shows petA/hair/3.png.
void showPetPart(SkeletonNode* skeleton, std::string_view pet, std::string_view part, int number) {
    SpineUtils::changeDisplay(skeleton, fmt::format("{}_{}_1", pet, part),
                              fmt::format("{}/{}/{}.png", pet, part, number));
}

void showHairStyle(SkeletonNode* skeleton, std::string_view pet, int number) {
    showPetPart(skeleton, pet, "hair", number);
    if (hasStyledTail(pet))
        showPetPart(skeleton, pet, "tail", number);
}

} // namespace velmira
