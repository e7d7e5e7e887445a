/*
 * Drives the graveyard popup as a player would, through its buttons, the back key and ad results,
 * and checks what it shows and when it closes. Pets die through simulated absence, then Open()
 * shows the screen and waits until it is fully in. The graves are fixed at opening while prices
 * follow the live number of dead pets, and several tests rest on that difference. Revivals take
 * time, so tests step until the screen closes or the buttons return.
 */
#include "game/sanctuary/graveyard/AnimalGraveyardPopup.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGrave.h"
#include "game/sanctuary/graveyard/AnimalGraveyardReaper.h"
#include "game/sanctuary/graveyard/GraveyardFixture.h"

namespace {

using Strings = std::vector<std::string>;

/// The graveyard screen over dead pets, with the fixture's prices.
class GraveyardScreen : public GraveyardFixture {
protected:
    // The listeners are in place before the graveyard starts, so no event raised from that moment
    // on is missed.
    void SetUp() override {
        GraveyardFixture::SetUp();
        SanctuaryEvents::GraveyardOpenEvent.Subscribe(&listener, [this] { ++opened; });
        SanctuaryEvents::AnimalRevivedEvent.Subscribe(&listener,
                                                      [this](const std::string& id) { screenRevived.push_back(id); });
        StartGraveyard();
    }

    // The reference is good only until the screen closes, so a test that closes it must call
    // Open() again and use the new one.
    AnimalGraveyardPopup& Open() {
        AnimalGraveyardPopup::Show();
        EXPECT_TRUE(StepUntil([] { return Screen() && Screen()->IsFullyIn(); }));
        return *Screen();
    }
    // Empty while no screen exists, which is how the helpers recognise that it has closed.
    static Ref<AnimalGraveyardPopup> Screen() { return AnimalGraveyardPopup::Instance(); }
    static std::string Price(std::string_view button) {
        return Find<Label>("AnimalGraveyardPopup/Panel/Buttons/" + std::string(button) + "/Price/Label").Text();
    }
    static bool Shows(std::string_view path) { return Find("AnimalGraveyardPopup/" + std::string(path)).IsActive(); }
    bool ClosesSoon() {
        return StepUntil([] { return !Screen(); }, 15);
    }
    /// Lets the revival play out, as far as the buttons' return or the screen's closing.
    bool RevivalEnds() {
        // The check for a closed screen stands first, so that the progress is never asked of an
        // empty reference.
        return StepUntil([] { return !Screen() || !Screen()->IsResurrectionInProgress(); }, 15);
    }

    int opened = 0;
    Strings screenRevived;
};

TEST_F(GraveyardScreen, ItShowsAGraveForEachDeadPetAndTheFreeFirstRevival) {
    StayAwayUntilDead(2);
    AnimalGraveyardPopup& screen = Open();
    EXPECT_EQ(opened, 1);
    Strings shown;
    for (const Ref<AnimalGrave>& grave : screen.Graves()) {
        shown.push_back(grave->PetId());
        EXPECT_EQ(grave->GetObject().Find("Stone/Name")->GetComponent<Label>()->Text(),
                  Record(grave->PetId()).DisplayName);
    }
    // Graves and dead pets may come in different orders, so both lists are sorted and only their
    // contents are compared.
    std::ranges::sort(shown);
    Strings dead = Dead();
    std::ranges::sort(dead);
    EXPECT_EQ(shown, dead);
    EXPECT_EQ(Price("ReviveOne"), "Free");
    EXPECT_TRUE(Shows("Panel/Buttons/ReviveAll")) << "two pets can be revived together";
    EXPECT_EQ(Price("ReviveAll"), std::to_string(2 * HatsForEach));
    EXPECT_FALSE(Shows("Panel/Buttons/ReviveAd")) << "no ad can play";

    // One more pet dies while the screen is open.
    StayAway(MinutesPerDeath);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 3);
    EXPECT_EQ(screen.Graves().size(), 2u) << "a pet dying meanwhile gets no grave";
    EXPECT_EQ(Price("ReviveAll"), std::to_string(3 * HatsForEach)) << "but the price follows";
}

TEST_F(GraveyardScreen, RevivingTheLastShownGraveClosesTheScreenAlthoughAPetDiedMeanwhile) {
    StayAwayUntilDead(1);
    AnimalGraveyardPopup& screen = Open();
    EXPECT_FALSE(Shows("Panel/Buttons/ReviveAll")) << "one pet alone";
    // Copied now, because the grave goes away with the screen.
    const std::string pet = screen.Graves().at(0)->PetId();
    StayAway(MinutesPerDeath);
    ASSERT_EQ(Graveyard().NumDeadAnimals(), 2);

    // The in-progress state and the hidden buttons are checked without a step between, so both
    // must take effect inside this call.
    screen.ResurrectOneAnimal();
    EXPECT_TRUE(screen.IsResurrectionInProgress());
    EXPECT_FALSE(Shows("Panel/Buttons"));
    screen.OnBackPressed();
    screen.ResurrectAllAnimals();
    EXPECT_EQ(screenRevived, Strings{pet}) << "the back key and the buttons wait for the revival";
    EXPECT_EQ(revived, Strings{pet});
    // Two pets were dead and one is revived, so one remains dead. The screen closes all the same,
    // because it goes by the graves it shows and its only one has been used.
    EXPECT_TRUE(ClosesSoon()) << "no grave is left to pick from";
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 1);
}

TEST_F(GraveyardScreen, AnAdClosedEarlyBringsTheButtonsBackAndAWatchedOneRevives) {
    StayAwayUntilDead(2);
    AnimalGraveyardPopup& screen = Open();

    screen.ResurrectOneAnimalWithAd();
    EXPECT_TRUE(screen.IsResurrectionInProgress());
    // The dismissal carries the campaign id of the revival ad, by which the graveyard knows that
    // its own ad was closed.
    TavikAdEvents::AdDismissedEvent.Raise(AnimalGraveyard::ReviveAnimalAdId, {});
    EXPECT_FALSE(screen.IsResurrectionInProgress());
    EXPECT_TRUE(Shows("Panel/Buttons"));
    EXPECT_EQ(screen.Graves().size(), 2u);
    screen.OnBackPressed();
    EXPECT_TRUE(screen.IsHiding()) << "the back key works again";
    ASSERT_TRUE(ClosesSoon());

    AnimalGraveyardPopup& again = Open();
    again.ResurrectOneAnimalWithAd();
    // Plays the part of the ad system reporting an ad watched to its end.
    TavikAdSystem::LastRequest()->result(true);
    ASSERT_TRUE(RevivalEnds());
    EXPECT_EQ(revived.size(), 1u);
    EXPECT_EQ(again.Graves().size(), 1u);
    EXPECT_TRUE(Shows("Panel/Buttons")) << "a pet is still dead";
    // A revival by ad counts as the first one too, so the next costs chef hats although no hats
    // were ever paid.
    EXPECT_EQ(Price("ReviveOne"), std::to_string(HatsForOne)) << "the free revival is used";
}

TEST_F(GraveyardScreen, RevivingAllPlaysEveryGraveAndCloses) {
    StayAwayUntilDead(3);
    // Exactly the price of three graves, so a higher charge would make the revival fail.
    player->SetPremiumMoney(3 * HatsForEach);
    AnimalGraveyardPopup& screen = Open();
    // A copy of the list, since the screen and its own list are gone by the time the graves are
    // checked.
    const std::vector<Ref<AnimalGrave>> graves = screen.Graves();
    screen.ResurrectAllAnimals();
    ASSERT_TRUE(ClosesSoon());
    for (const Ref<AnimalGrave>& grave : graves) {
        // A reference may have become empty once the screen closed; any grave that still exists
        // must have been played.
        EXPECT_TRUE(!grave || grave->IsResurrected());
    }
    EXPECT_EQ(allRevived, 1);
    EXPECT_TRUE(screenRevived.empty()) << "only single revivals are announced to the sanctuary";
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0);
}

TEST_F(GraveyardScreen, TheReaperWandersOnlyAmongTwoOrMoreGraves) {
    StayAwayUntilDead(1);
    AnimalGraveyardPopup& screen = Open();
    const Object& reaper = Find("AnimalGraveyardPopup/Panel/Yard/View/Viewport/Content/Reaper");
    const Vec3 start = reaper.LocalPosition();
    Wait(20);
    EXPECT_EQ(reaper.LocalPosition(), start) << "a single grave gives nowhere to go";
    screen.OnBackPressed();
    ASSERT_TRUE(ClosesSoon());

    StayAway(MinutesPerDeath);
    Open();
    // Looked up afresh, because the first reaper belonged to the screen that has closed.
    const Object& keeper = Find("AnimalGraveyardPopup/Panel/Yard/View/Viewport/Content/Reaper");
    const Vec3 at = keeper.LocalPosition();
    EXPECT_TRUE(StepUntil([&] { return keeper.LocalPosition() != at; }, 30)) << "it strolls to another grave";
}

TEST_F(GraveyardScreen, TheReaperStandsBesideAGraveWithoutCoveringAnother) {
    StayAwayUntilDead(3);
    AnimalGraveyardPopup& screen = Open();
    AnimalGraveyardReaper& reaper = Find<AnimalGraveyardReaper>("Reaper");
    const Object& body = Find("AnimalGraveyardPopup/Panel/Yard/View/Viewport/Content/Reaper/Body");
    const Skeleton& skeleton = body.GetComponent<SkeletonGraphic>()->GetSkeleton();
    // The part of a picture that shows, leaving out the clear margin of its sprite.
    const auto drawn = [](const Object& object) {
        const Sprite& sprite = *object.GetComponent<Image>()->GetSprite();
        const Rect& box = object.LocalRect();
        // Trimmed bounds divided by the sprite's size give fractions of the box. With a sprite 100
        // wide and drawn from 10 to 90, the fractions are 0.1 and 0.9, so in a box 50 wide the
        // visible part runs from 5 to 45.
        const Rect shown{box.PointAt(sprite.Trimmed().min / sprite.Size()),
                         box.PointAt(sprite.Trimmed().max / sprite.Size())};
        return object.LocalToWorld().Bounds(shown);
    };
    for (const Ref<AnimalGrave>& grave : screen.Graves()) {
        reaper.ResurrectGrave(*grave, 0.1f);
        Wait(1); // there, and not yet off for a stroll
        // The skeleton's bounds are brought into world space, as drawn() does for the pictures, so
        // that the two can be compared.
        const Rect figure = body.LocalToWorld().Bounds(skeleton.Bounds());
        for (const Ref<AnimalGrave>& other : screen.Graves()) {
            if (other == grave) {
                continue; // its staff reaches over the grave that it wakes
            }
            for (const char* part : {"Stone", "Shovel"}) {
                const Rect look = drawn(*other->GetObject().Find(part));
                // Only the horizontal extents count: the figure must end before the picture begins
                // or begin after it ends. Touching edges are allowed.
                EXPECT_TRUE(figure.max.x <= look.min.x || look.max.x <= figure.min.x)
                    << "beside " << grave->PetId() << ", the reaper at " << figure.min.x << " to " << figure.max.x
                    << " covers " << other->PetId() << "'s " << part << " at " << look.min.x << " to " << look.max.x;
            }
        }
    }
}

} // namespace
