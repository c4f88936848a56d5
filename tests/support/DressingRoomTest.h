// The fixture for the make-over and dress-up: it reads what the pet wears, and answers the coin dialogs.
#pragma once

#include "animation/SkeletonNode.h"
#include "core/Settings.h"
#include "framework/Coins.h"
#include "framework/Keys.h"
#include "framework/Tags.h"
#include "framework/UserManager.h"
#include "graphics/TextureCache.h"
#include "popups/DialogCoinLayer.h"
#include "popups/DialogNoCoinLayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace support {

// A test derives from this with its scene's class and id, and supplies the skeleton to look at.
// Call enterWith first: the other helpers build their names from the pet and use the scene that it
// stores.
template <class SceneClass, velmira::SceneId kId>
class DressingRoomTest : public GameTest {
protected:
    /// Opens the scene and waits for its bars.
    void enterWith(const std::string& name) {
        pet = name;
        // The pet is selected before the scene opens, so the scene finds it in place from the
        // start.
        velmira::UserManager::getInstance()->setSelPetName(pet);
        scene = open<SceneClass>(kId);
        runSeconds(2);
    }

    virtual engine::SkeletonNode& skeleton() const = 0;

    bool wears(std::string_view part, int number) const {
        // For the pet "p" and the part "hat" this is the slot "p_hat_1", and number 3 stands for
        // the picture "p/hat/3.png". The slot must exist and have a region.
        const engine::Slot* slot = skeleton().findSlot(fmt::format("{}_{}_1", pet, part));
        // Textures are compared by identity, which works as long as the cache hands out one
        // texture for one path.
        return slot->region()->texture() ==
               engine::TextureCache::get().load(fmt::format("{}/{}/{}.png", pet, part, number));
    }

    int stored(std::string_view part) const {
        // The part serves as the column name and the pet picks the row, so the part must be
        // spelled as in the table.
        return sqlNumber(fmt::format("select {} from petmodel where name = '{}'", part, pet));
    }

    /// Tries an option that costs 5 coins with one coin short, then cancels, then buys it.
    void haggle(const std::function<void()>& tryOption, const std::function<bool()>& hasEffect) {
        struct Round {
            int coins;
            bool offered;
            int button;
        };
        // With 4 coins the refusal must appear, with 5 the offer, which is first cancelled and
        // then accepted. Buying comes last because every round expects the effect to be absent at
        // its start; whether the purchase took effect is left for the caller to check.
        for (const Round round : {Round{4, false, velmira::DialogNoCoinLayer::kOkTag},
                                  Round{5, true, velmira::DialogCoinLayer::kCancelTag},
                                  Round{5, true, velmira::DialogCoinLayer::kBuyTag}}) {
            setCoins(round.coins);
            tryOption();
            runSeconds(1.1f);
            EXPECT_EQ(childOf<velmira::DialogCoinLayer>(*scene) != nullptr, round.offered);
            EXPECT_EQ(childOf<velmira::DialogNoCoinLayer>(*scene) != nullptr, !round.offered);
            // The dialog is still open here, so neither the option nor the coins may have changed.
            // In the last round this also proves that cancelling had no effect.
            EXPECT_FALSE(hasEffect());
            EXPECT_EQ(velmira::coins::count(), round.coins);
            tapTag(round.button);
            runSeconds(1.1f);
            ASSERT_FALSE(scene->childByTag(velmira::tag::kPopup));
        }
    }

    static engine::Settings& settings() { return engine::Settings::get(); }

    std::string pet;
    SceneClass* scene = nullptr;
};

} // namespace support
