/*
 * Checks the pet interaction menu and the rescue menu against the pets and records of the garden.
 * The tests act through the menus, the pets or the records, then read button labels, sprites,
 * events and records to see that both sides agree. The interaction menu is a single instance:
 * showing it for another pet refills it and moves its subscriptions over. Opening and leaving take
 * time, so tests step until a menu is fully in or gone.
 */
#include "engine/platform/DeviceClock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/PetFixture.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"
#include "game/sanctuary/pets/PetInteractionMenuButton.h"
#include "game/sanctuary/pets/PetRescueMenu.h"

namespace {

class PetMenus : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // Both records have to be Collected before LoadGarden, because the pets take their first
        // state from them while the habitat initialises.
        Record("ShibaInu").State = PetState::Collected;
        Record("Beagle").State = PetState::Collected;
        LoadGarden();
    }

    // Waits until the menu is fully in, so the caller can use its buttons at once. Tests that
    // change pets later call Show directly, as the menu is then already open.
    PetInteractionMenu& Open(SanctuaryPet& pet) {
        PetInteractionMenu::Show(pet);
        EXPECT_TRUE(
            StepUntil([] { return PetInteractionMenu::Instance() && PetInteractionMenu::Instance()->IsFullyIn(); }));
        return *PetInteractionMenu::Instance();
    }

    static std::string Label(std::string_view button) {
        // The leading colons reach the engine's label type, which this method's own name would
        // otherwise hide.
        return Find<::Label>("PetInteractionMenu/Panel/" + std::string(button) + "/Label").Text();
    }
    // A button counts as enabled when its image shows anything but the muted sprite, so this reads
    // the look of the button and does not press it.
    static bool Enabled(std::string_view button) {
        const Image& image = Find<Image>("PetInteractionMenu/Panel/" + std::string(button));
        return image.GetSprite() != Assets::Load<Sprite>("ui/MutedButton");
    }
};

TEST_F(PetMenus, EachButtonShowsWhetherItsPlayCanBeHadNowOrWhenOrNotAtAll) {
    // One minute into its recharge the training is still waiting, while the untouched belly rub
    // can be had.
    Recharging("ShibaInu", InteractionType::Training, 1);
    Open(Shiba());
    EXPECT_EQ(Label("Basic"), "Belly rub");
    EXPECT_TRUE(Enabled("Basic"));
    EXPECT_TRUE(Label("Training").starts_with("Train again in ")) << Label("Training");
    EXPECT_FALSE(Enabled("Training"));

    PetInteractionMenu::Show(Beagle());
    EXPECT_EQ(Label("Basic"), "Play fetch");
    EXPECT_EQ(Label("Training"), "Train") << "the beagle does not train";
    EXPECT_FALSE(Enabled("Training"));

    // Entry 1 is the Beagle. The menu has to be shown again to pick up the cleared label, and then
    // falls back to "Play".
    ConfigPlugin::Current()->Houses.at(0).Pets.at(1).Interactions.at(0).Label.clear();
    PetInteractionMenu::Show(Beagle());
    EXPECT_EQ(Label("Basic"), "Play") << "a play without a name of its own";
}

TEST_F(PetMenus, ARechargingButtonCountsDownAndTurnsAvailableByItself) {
    Recharging("ShibaInu", InteractionType::Training, 1);
    Open(Shiba());
    const std::string before = Label("Training");
    // The wait is longer than the one second after which the countdown text changes.
    Wait(1.5f);
    EXPECT_NE(Label("Training"), before) << "a second later it shows a second less";

    // The start now lies a full recharge and one minute back. Nothing is called on the menu, so
    // the button has to notice this by itself.
    Recharging("ShibaInu", InteractionType::Training, RechargeMinutes() + 1.0);
    Wait(1.5f);
    EXPECT_EQ(Label("Training"), "Train");
    EXPECT_TRUE(Enabled("Training"));
}

TEST_F(PetMenus, AButtonPressPlaysWithThePetAndTheButtonFollows) {
    Open(Shiba());
    Find<PetInteractionMenuButton>("PetInteractionMenu/Panel/Basic").ButtonSelected();
    EXPECT_EQ(Record("ShibaInu").GetInteraction(InteractionType::Basic)->State, InteractionState::Recharging);
    EXPECT_FALSE(Enabled("Basic"));
}

TEST_F(PetMenus, FillingTheMenuForAnotherPetLeavesTheFormerPetsButtonsBehind) {
    Shiba().SetState(SanctuaryPet::State::Idle);
    Beagle().SetState(SanctuaryPet::State::Idle);
    Open(Shiba());
    EXPECT_TRUE(Shiba().InteractionStateChangedEvent.HasSubscribers());
    PetInteractionMenu::Show(Beagle());
    EXPECT_EQ(PetInteractionMenu::Instance()->GetPet(), Ref<SanctuaryPet>(Beagle()));
    EXPECT_FALSE(Shiba().InteractionStateChangedEvent.HasSubscribers()) << "no button listens to the Shiba any more";
    EXPECT_EQ(Label("Basic"), "Play fetch");
    // The play goes through the pet and not the button, so the muted sprite shows that the button
    // follows the new pet's event.
    Beagle().Interact(InteractionType::Basic);
    EXPECT_FALSE(Enabled("Basic"));
}

TEST_F(PetMenus, ClosingTellsTheSanctuaryAndLeavesThePetsUnheard) {
    Shiba().SetState(SanctuaryPet::State::Idle);
    PetInteractionMenu& menu = Open(Shiba());
    Ref<SanctuaryPet> closed;
    SanctuaryEvents::PetInteractionMenuClosedEvent.Subscribe(&listener, [&](SanctuaryPet& pet) { closed = pet; });
    // The event and the end of the subscriptions are expected within this call, whereas the menu
    // itself may take further steps to go.
    menu.OnBackPressed();
    EXPECT_EQ(closed, Ref<SanctuaryPet>(Shiba()));
    EXPECT_FALSE(Shiba().InteractionStateChangedEvent.HasSubscribers()) << "the buttons stop listening at once";
    ASSERT_TRUE(StepUntil([] { return !PetInteractionMenu::Instance(); }));
}

TEST_F(PetMenus, ARenameSoonAfterTheLastOneShowsTheSavingAlertOnceAndKeepsTheFieldShut) {
    Open(Shiba());
    Find<InputField>("PetInteractionMenu/Panel/Name").SetText("Mochi");
    PetInteractionMenu::Instance()->SetDisplayName();
    EXPECT_EQ(Record("ShibaInu").DisplayName, "Mochi");

    int alerts = 0;
    // The comparison adds 1 for the saving alert and 0 for other alerts.
    AlertPop::OnAlertShowing.Subscribe(&listener, [&](const std::string& id) { alerts += id == "petNameSaving"; });
    InputField& field = Find<InputField>("PetInteractionMenu/Panel/Name");
    for (int attempt = 0; attempt < 2; ++attempt) {
        field.BeginEditing();
        EXPECT_FALSE(field.IsEditing());
    }
    // Moves the last change six seconds back instead of waiting, which is long enough for the
    // field to open again.
    Record("ShibaInu").NameLastChanged = DeviceClock::UtcNow().AddSeconds(-6);
    field.BeginEditing();
    EXPECT_TRUE(field.IsEditing()) << "the save has had its time";

    Step();
    EXPECT_EQ(alerts, 1);
}

TEST_F(PetMenus, TheRescueMenuNamesThePetAndItsActionRunsOnceItHasLeft) {
    int closed = 0;
    PetRescueMenu::Show(0, "Beagle", Template("sanctuary/pets/popups/Beagle"), {&listener, [&] { ++closed; }});
    ASSERT_TRUE(StepUntil([] { return PetRescueMenu::Instance() && PetRescueMenu::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<::Label>("PetRescueMenu/Panel/Species").Text(), "Beagle");
    EXPECT_TRUE(Find("PetRescueMenu/Panel/Stage/Pet/Beagle").IsActiveInTree());
    EXPECT_TRUE(Find("PetRescueMenu/Panel/Buttons/Adopt").IsActive()) << "without the world map, one button";
    EXPECT_FALSE(Find("PetRescueMenu/Panel/Buttons/Dismiss").IsActive());

    Find<InputField>("PetRescueMenu/Panel/Name").SetText("Pepper");
    PetRescueMenu::Instance()->SetDisplayName();
    EXPECT_EQ(Record("Beagle").DisplayName, "Pepper");
    // A default DateTime means that no change time was recorded, unlike after a rename in the pet
    // menu.
    EXPECT_EQ(Record("Beagle").NameLastChanged, DateTime()) << "the pet menu's saving guard is not started";

    PetRescueMenu::Instance()->AdoptButtonSelected();
    // Right after the button the callback has not run; it is counted once the menu is gone.
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(StepUntil([] { return !PetRescueMenu::Instance(); }));
    EXPECT_EQ(closed, 1);
}

} // namespace
