// What the scenes count on from the packed pets, so that redrawing one cannot break them unnoticed.
#include "animation/AtlasRegion.h"
#include "animation/SkeletonNode.h"
#include "core/Files.h"
#include "graphics/Image.h"
#include "graphics/OffscreenSurface.h"
#include "scene/RenderTexture.h"
#include "support/Support.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class PetsTest : public testing::Test {
protected:
    PetsTest() {
        Files::get().setPackageRoot(support::contentDir());
        Files::get().setSearchPaths({"sd/", "skeleton/"});
    }

    static void expectFits(SkeletonNode& pet, const std::string& slotName, const std::string& picture) {
        const Slot* slot = pet.findSlot(slotName);
        const RefPtr<Image> image = Image::load(picture);
        ASSERT_TRUE(slot && slot->region() && image) << slotName << ", " << picture;
        EXPECT_EQ(image->size(), slot->region()->size()) << picture;
    }

    OffscreenSurface surface_{16, 16};
};

TEST_F(PetsTest, EveryPetHasItsMovesAndPicturesThatFitTheirSlotsInEverySkin) {
    for (const std::string name : {"petA", "petB", "petC", "petD"}) {
        SCOPED_TRACE(name);
        SkeletonNode* pet = SkeletonNode::create(name);
        ASSERT_TRUE(pet);
        for (const char* move :
             {"aniLoop", "aniLoop2", "aniEat", "aniUp", "aniUpstandby", "aniDown", "aniDanceloop"})
            ASSERT_TRUE(pet->data().findAnimation(move)) << move;
        EXPECT_LE(pet->data().findAnimation("aniLoop")->duration, 2.f) << "reactions wait for its end";

        for (int skin = 1; skin <= 6; ++skin) {
            ASSERT_TRUE(pet->setSkin(fmt::format("skin0{}", skin)));
            for (const char* part : {"face", "body", "tail", "earl", "earr", "arml", "armr"})
                expectFits(*pet, name + "_" + part, fmt::format("{}/skin0{}/{}.png", name, skin, part));
        }
        for (int i = 1; i <= 5; ++i) {
            expectFits(*pet, name + "_hair_1", fmt::format("{}/hair/{}.png", name, i));
            expectFits(*pet, fmt::format("{}/water{}", name, i), fmt::format("{}/water{}.png", name, i));
        }
        for (int i = 1; i <= 10; ++i) {
            const std::string tangle = fmt::format("{}_cut_{}", name, i);
            EXPECT_TRUE(pet->findBone(tangle)) << tangle;
            expectFits(*pet, tangle, name + "/cut.png");
        }
    }
}

TEST_F(PetsTest, TheIdlingSquirrelHidesTheBlackPanelOfGrooming) {
    SkeletonNode* squirrel = SkeletonNode::create("petC");
    ASSERT_TRUE(squirrel && squirrel->setSkin("skin00"));
    squirrel->setAnimation(0, "aniLoop", true);
    squirrel->setPosition({100, -250});
    RenderTexture* panel = RenderTexture::create({200, 100});

    for (int tenth = 0; tenth < 20; ++tenth) {
        panel->clear();
        panel->render(squirrel);
        const RefPtr<Image> image = panel->readImage();
        EXPECT_EQ(std::ranges::count_if(image->pixels(), [](Color pixel) { return pixel.a < 250; }), 0)
            << "after " << tenth << " tenths of a second";
        squirrel->update(0.1f);
    }
}

} // namespace
