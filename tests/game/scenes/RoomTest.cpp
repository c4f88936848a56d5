/*
 * Taps the two buttons of the room and checks which scene each opens, whether the dress setting
 * gets stored, and that one spoken line is heard once over both visits.
 */
#include "scenes/Room.h"

#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/UserManager.h"
#include "scenes/PetDress.h"
#include "scenes/Petvelmira.h"
#include "support/GameTest.h"

namespace velmira {
namespace {

constexpr int kSpaTag = 50;
constexpr int kDressTag = 51;

using RoomTest = support::GameTest;

TEST_F(RoomTest, EachButtonLeadsOnAndOnlyTheBathHasItsLine) {
    launch();
    UserManager::getInstance()->setSelPetName("petB");
    open<Room>(SceneId::Room);
    tapTag(kSpaTag);
    finishTransition();
    EXPECT_TRUE(running<Petvelmira>());
    EXPECT_FALSE(Settings::get().getBool(key::kDressEnter));

    // Reopened because the first tap left for another scene, so the count below covers two visits.
    open<Room>(SceneId::Room);
    tapTag(kDressTag);
    finishTransition();
    EXPECT_TRUE(running<PetDress>());
    EXPECT_TRUE(Settings::get().getBool(key::kDressEnter));
    EXPECT_EQ(timesPlayed("Oh, I am so dirty.mp3"), 1);
}

} // namespace
} // namespace velmira
