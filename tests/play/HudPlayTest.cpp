/*
 * Brings a rescued pet into a relaunched sanctuary and checks what the HUD makes of events and
 * back-end answers. The first test raises pet interactions directly, then looks at which pooled
 * effects are active and at the value the hat counter is heading for. The second keeps the next
 * life in the past through a lives-changed handler and counts the inventory requests written to
 * the log. Game time passes through Play, so the order of raising, waiting and reading matters.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/hud/MenuHudController.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "support/PlayTest.h"

namespace {

/// A player back in the sanctuary from the first level, with the shiba inu rescued.
class HudPlay : public PlayTest {
protected:
    // The rescue is put into the profile before the relaunch, so that the sanctuary loads with the
    // pet already collected.
    void SetUp() override {
        PlayTest::SetUp();
        WinTheFirstLevel();
        PlayerData::Profile& player = *PlayerData::Profile::Instance();
        PlayerData::HouseData& house = *player.GetHouse("FirstHouse");
        house.GetPet("ShibaInu")->State = PlayerData::PetData::PetState::Collected;
        player.SetHouse(house);
        Play("wait 1 \n relaunch \n tap Play \n until SanctuaryUI/Play \n wait 3");
    }

    // Effects stay as children of their pool while inactive, so counting children alone would not
    // tell how many are showing.
    static std::vector<Ref<Object>> Active(std::string_view pool) {
        std::vector<Ref<Object>> active;
        for (const Ref<Object>& effect : Scenes::Find(fmt::format("MenuHud/{}", pool))->Children()) {
            if (effect->IsActive()) {
                active.push_back(effect);
            }
        }
        return active;
    }

    /// Where the pet is on the screen, in the HUD's world.
    static Vec2 PetOnHud() {
        const Ref<SanctuaryPet> pet = Scenes::FindComponent<SanctuaryPet>();
        // The sanctuary and the HUD have cameras of their own, so a pet and a heart can only be
        // compared after going through screen coordinates.
        const Vec2 onScreen = Sanctuary::Instance()->GetCamera()->WorldToScreen(Vec2(pet->GetObject().Position()));
        return Camera::Find("HudCamera")->ScreenToWorld(onScreen);
    }

    static void Interact(int hats) {
        SanctuaryEvents::PetInteracted("ShibaInu", "FirstHouse", SanctuaryEvents::InteractionType::Basic,
                                       {.Success = true, .NumHatsAwarded = hats});
    }
};

} // namespace

TEST_F(HudPlay, APetThatEarnedNoHatsGetsAGoldenHeartAndOneThatDidSendsThemToTheCounter) {
    ASSERT_TRUE(Scenes::FindComponent<SanctuaryPet>());
    Interact(0);
    ASSERT_EQ(Active("RisingHearts").size(), 1);
    EXPECT_LT(glm::distance(Vec2(Active("RisingHearts").front()->Position()), PetOnHud()), 0.01f);
    EXPECT_TRUE(Active("FlyingIcons").empty());

    auto& hats = *Scenes::Find("MenuHud/TopBar/ChefHats/Label")->GetComponent<TextValueUpdater>();
    // Read before the event: with a balance of 10, the counter should aim at 8 while two icons fly
    // and match the profile again once they have landed.
    const int balance = PlayerData::Profile::Instance()->PremiumMoney();
    Interact(2);
    EXPECT_EQ(Active("FlyingIcons").size(), 2);
    EXPECT_EQ(hats.TargetValue(), balance - 2);
    Play("wait 3");
    EXPECT_TRUE(Active("FlyingIcons").empty());
    EXPECT_EQ(hats.TargetValue(), PlayerData::Profile::Instance()->PremiumMoney());
}

namespace {

TEST_F(HudPlay, ABackEndThatLeavesTheNextLifePastIsNotAskedEveryFrame) {
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // Lives are set only when they differ from 3, so that the handler below, which calls this
    // again, does not keep on changing them.
    const auto lapsed = [&player] {
        player.SetNextLife(TimeManager::Instance()->GetServerUTC().AddMinutes(-1));
        if (player.Lives() != 3) {
            player.SetLives(3);
        }
    };
    // Whatever the back end answers, the next life stays in the past.
    player.LivesChangedEvent.Subscribe(&player, [&lapsed](int, bool) { lapsed(); });
    lapsed();
    const std::size_t before = log.Lines("Back end: GetUserInventory").size();
    Play("wait 3");
    const std::size_t asked = log.Lines("Back end: GetUserInventory").size() - before;
    // The handler refers to a lambda local to this test, so it has to go before the test returns.
    player.LivesChangedEvent.Unsubscribe(&player);
    // At least one request shows that the lapse is noticed at all; more than two in three seconds
    // would mean that it is asked again too eagerly.
    EXPECT_GE(asked, 1u);
    EXPECT_LE(asked, 2u);
}

} // namespace
