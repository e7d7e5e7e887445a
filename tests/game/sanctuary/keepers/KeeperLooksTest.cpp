/*
 * Checks that each keeper's skeleton has the animations the game may ask it for by name. The
 * wanted names are gathered from the fixed state list, the keeper's own idle and celebrate names,
 * the hammer spots of both habitats and the moods of its configured lines. A name missing from a
 * rig then shows up here.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/sanctuary/HammerSpot.h"
#include "game/sanctuary/SanctuaryFixture.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

namespace {

/// What the keepers' states play by name, whatever the keeper.
constexpr std::string_view StateAnimations[] = {
    "idle1_front", "walk_back",     "walk_front",      "Pickedup",    "DustOff",    "talk_wave",
    "use_seedbag", "pickupdogpoop", "use_weedwhacker", "PickUpTrash", "Pet_Animal",
};

class KeeperLooks : public SanctuaryFixture {};

TEST_F(KeeperLooks, EveryKeeperCanPlayAllThatItsStatesItsLinesAndTheHammerSpotsAskOf) {
    LoadScene(R"(
        <Object name="FirstHouse" template="sanctuary/scene/FirstHouse"/>
        <Object name="Lakeside" template="sanctuary/scene/Lakeside"/>
        <Object name="Janet" template="sanctuary/keepers/Janet"/>
        <Object name="Olivia" template="sanctuary/keepers/Olivia"/>
        <Object name="Monica" template="sanctuary/keepers/Monica"/>)");
    std::vector<std::string> hammering;
    // Spots on inactive objects count too, since their animations may be wanted later.
    for (const Ref<HammerSpot>& spot : Scenes::FindComponents<HammerSpot>(Include::Inactive)) {
        hammering.push_back(spot->HammerAnim());
    }
    // An empty list would let the hammer check pass without testing anything.
    ASSERT_FALSE(hammering.empty());

    for (const std::string_view name : {"Janet", "Olivia", "Monica"}) {
        SCOPED_TRACE(name);
        const SanctuaryCharacter& keeper = Find<SanctuaryCharacter>(name);
        const Skeleton& skeleton = keeper.Skeleton()->GetComponent<SkeletonRenderer>()->GetSkeleton();
        const GameConfig::Character* settings = ConfigPlugin::Current()->GetCharacter(name);
        ASSERT_TRUE(settings);
        ASSERT_FALSE(settings->OneLiners.empty());
        std::vector<std::string> wanted(std::begin(StateAnimations), std::end(StateAnimations));
        wanted.insert(wanted.end(), keeper.IdleNames().begin(), keeper.IdleNames().end());
        wanted.insert(wanted.end(), keeper.CelebrateNames().begin(), keeper.CelebrateNames().end());
        wanted.insert(wanted.end(), hammering.begin(), hammering.end());
        for (const GameConfig::OneLiner& line : settings->OneLiners) {
            // A mood is lowered before it joins the prefix, so "Happy" asks for "talk_happy".
            wanted.push_back("talk_" + Strings::ToLower(line.Line.Mood));
        }
        for (const std::string& animation : wanted) {
            // EXPECT lets the loop run on, so one run names all the missing animations of all
            // three keepers.
            EXPECT_TRUE(skeleton.HasAnimation(animation)) << animation;
        }
    }
}

} // namespace
