// A pet in the look that the child last gave it.
#pragma once

#include "Prelude.h"

#include <string_view>

namespace engine {
class SkeletonNode;
}

namespace velmira {

/// A pet's own colours, without any dye.
inline constexpr const char* kNaturalSkin = "skin01";

/// A new skeleton of the pet ("petA" to "petD") that loops its idle, in the skin, hair and outfit of its row
/// in the table petmodel. Null when the skeleton does not load.
SkeletonNode* createDressedPet(std::string_view pet);

/// Whether a hair style comes with a tail for this pet; the others keep their own tail.
constexpr bool hasStyledTail(std::string_view pet) {
    return pet == "petA" || pet == "petB";
}

/// The folder of the bathroom and dressing room that the pet shares with one other.
constexpr std::string_view roomFolderOf(std::string_view pet) {
    return pet == "petA" || pet == "petB" ? "petA" : "petC";
}

/// Shows the numbered picture of a part ("hair", "tail", "headwear", ...) in the pet's slot for that part.
void showPetPart(SkeletonNode* skeleton, std::string_view pet, std::string_view part, int number);
/// Shows the hair of that number, and its tail if the pet has styled ones.
void showHairStyle(SkeletonNode* skeleton, std::string_view pet, int number);

} // namespace velmira
