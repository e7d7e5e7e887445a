#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/restaurant/customers/CustomerAppearance.h"
#include "support/EngineTest.h"

namespace {

using Animation = CustomerAppearance::AnimationType;

class Guests : public EngineTest, public testing::WithParamInterface<const char*> {};

/// Every guest, animal or not, shows each mood and action that the counter asks for with a move of its own.
TEST_P(Guests, PlayEveryMoodAndActionOfTheCounter) {
    LoadScene(fmt::format(R"(<Object name="Guest" template="{}"/>)", GetParam()));
    auto& appearance = Find<CustomerAppearance>("Guest/Body");
    const Skeleton& body = appearance.SkeletonAnim().GetSkeleton();
    const std::pair<Animation, std::string_view> moves[]{
        {Animation::Walk, "Walk"},
        {Animation::Idle, "Idle"},
        {Animation::Happy, "HappyPose"},
        {Animation::Neutral, "Idle"},
        {Animation::Bored, "BoredPose"},
        {Animation::Irritated, "IrritatedPose"},
        {Animation::Angry, "AngryPose"},
        {Animation::AngryWalk, "AngryWalk"},
        {Animation::Wave, "Wave"},
        {Animation::TakeFoodAndLeave, "TakeFoodAndLeave"},
        {Animation::TakeFoodAndLeaveAngry, "TakeFoodAndLeave_Angry"},
        {Animation::Popsicle, "eat_popcicle_loop"},
        {Animation::IceCream, "eat_icecream_loop"},
    };
    for (const auto& [type, name] : moves) {
        appearance.SetAnimation(type, true);
        EXPECT_EQ(body.CurrentAnimation(), name) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheCounter, Guests,
                         testing::Values("restaurant/guests/Grace", "restaurant/guests/Pip", "restaurant/guests/Mr8",
                                         "restaurant/customers/ShibaInu", "restaurant/customers/Cat",
                                         "restaurant/customers/Beagle", "restaurant/customers/Bunny"));

} // namespace
