#include "engine/platform/DeviceClock.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/time/TimeManager.h"

namespace {

class ServerTime : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
    }

    static TimeManager& Clock() { return *TimeManager::Instance(); }
    static bool IsBlocked() { return Scenes::Find("TimeBlocker", Include::Inactive)->IsActive(); }

    void SetFocused(bool focused) {
        Engine::SetFocused(focused);
        Step();
    }
};

TEST_F(ServerTime, UntilTheServerHasAnsweredNothingIsCurrentAndFocusIsIgnored) {
    EXPECT_EQ(Clock().GetServerUTC(), DateTime());
    EXPECT_FALSE(Clock().IsCurrent(DateTime::MinValue(), DateTime::MaxValue()));
    EXPECT_FALSE(Clock().IsPast(DateTime(2000, 1, 1)));
    SetFocused(false);
    EXPECT_FALSE(IsBlocked());
    SetFocused(true);
}

TEST_F(ServerTime, FollowsTheServerAndIsDoubtedFromALossOfFocusUntilItIsSetAgain) {
    const DateTime server = DeviceClock::UtcNow().AddHours(5);
    Clock().SetServerTime(server);
    Wait(60);
    const DateTime now = Clock().GetServerUTC();
    EXPECT_NEAR((now - server).TotalSeconds(), 60, 1);
    EXPECT_TRUE(Clock().IsCurrent(now, now));
    EXPECT_FALSE(Clock().IsPast(now));
    EXPECT_TRUE(Clock().IsPast(now.AddSeconds(-1)));

    SetFocused(false);
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(Clock().VerifiedTime());
    SetFocused(true);
    EXPECT_TRUE(IsBlocked()) << "without a back end nobody can vouch for the time";

    Clock().SetServerTime(server);
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(Clock().VerifiedTime());
}

} // namespace
