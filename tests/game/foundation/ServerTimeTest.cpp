/*
 * Tests the clock that follows the server's time and stops trusting it when the game loses focus.
 * Some tests set the server time by hand, and the last one puts a fake back end in its place that
 * fails a chosen number of times. Its answers are held back until the test releases them, so the
 * checks started by a change of focus run in a fixed order. Whether the time is doubted is read
 * from the blocker object in the scene.
 */
#include "engine/platform/DeviceClock.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/time/TimeManager.h"
#include "providers/backend/BackEnd.h"

namespace {

/// Lets anybody in, and fails to tell the time as often as it is told to. It answers when the test says so.
class FlakyBackEnd final : public BackEnd {
public:
    void Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) override {
        BackEndAnswer answer;
        if (request.name != "GetTime") {
            answer.body = R"({"PlayFabId": "P1", "SessionTicket": "ticket"})";
        } else if (timeFailures > 0) {
            // The failure is used up when the request is sent, not when it is answered, so
            // timeFailures must be set before the focus changes.
            --timeFailures;
            answer.error = BackEndError{1123, "ServiceUnavailable", 503, "/Client/GetTime", "down"};
        } else {
            answer.body = R"({"Time": "2031-05-01T12:00:00Z"})";
        }
        _pending.emplace_back(std::move(onAnswer), std::move(answer));
    }

    /// Also those that the answers lead to.
    void AnswerAll() {
        while (!_pending.empty()) {
            auto [onAnswer, answer] = std::move(_pending.front());
            // Taken out before the callback runs, because the callback may send again and add to
            // the list, which could move its elements. Such new requests are answered by the same
            // loop.
            _pending.erase(_pending.begin());
            onAnswer(answer);
        }
    }

    int timeFailures = 0;

private:
    std::vector<std::pair<Callback<const BackEndAnswer&>, BackEndAnswer>> _pending;
};

FlakyBackEnd backEnd;

class ServerTime : public FoundationTest {
protected:
    static TimeManager& Clock() { return *TimeManager::Instance(); }
    // The blocker is there but inactive while the time is trusted, so the search has to include
    // inactive objects.
    static bool IsBlocked() { return Scenes::Find("TimeBlocker", Include::Inactive)->IsActive(); }

    void SetFocused(bool focused) {
        Engine::SetFocused(focused);
        Step();
    }
};

TEST_F(ServerTime, UntilTheServerHasAnsweredNothingIsCurrentAndFocusIsIgnored) {
    Boot();
    EXPECT_EQ(Clock().GetServerUTC(), DateTime());
    // Even the widest possible range is not current, so nothing timed can start on an unknown
    // time.
    EXPECT_FALSE(Clock().IsCurrent(DateTime::MinValue(), DateTime::MaxValue()));
    EXPECT_FALSE(Clock().IsPast(DateTime(2000, 1, 1)));
    SetFocused(false);
    EXPECT_FALSE(IsBlocked());
    SetFocused(true);
}

TEST_F(ServerTime, FollowsTheServerAndIsDoubtedFromALossOfFocusUntilItIsSetAgain) {
    Boot();
    // Five hours ahead of the device, so a clock that fell back to device time would be noticed.
    const DateTime server = DeviceClock::UtcNow().AddHours(5);
    Clock().SetServerTime(server);
    Wait(60);
    const DateTime now = Clock().GetServerUTC();
    EXPECT_NEAR((now - server).TotalSeconds(), 60, 1);
    // Both ends of a range belong to it, while a moment is past only once it lies before now.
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

TEST_F(ServerTime, ACheckThatKeepsFailingResetsTheGameAfterTheFourthFailure) {
    BackEnd::Use(backEnd);
    Boot("plugins/PlayFabPlugin");
    // Answers the login from the boot, so that only time checks are left to fail.
    backEnd.AnswerAll();
    int alerts = 0;
    AlertPop::OnAlertShowing.Subscribe(&Clock(), [&](const std::string& id) { alerts += id == "resetRequired"; });

    // Three failures are followed by a fourth request that succeeds, so no alert comes. With four
    // failures the last one raises the alert and is not logged as the others are, which gives
    // three log lines in each round.
    for (const int failures : {3, 4}) {
        SCOPED_TRACE(failures);
        Clock().SetServerTime(DeviceClock::UtcNow());
        backEnd.timeFailures = failures;
        SetFocused(false);
        SetFocused(true);
        backEnd.AnswerAll();
        Step();
    }
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(log.Lines("Failed to verify server time").size(), 3u + 3u);
    EXPECT_EQ(Clock().GetServerUTC(), DateTime()) << "nothing is current while the game waits to be reset";
}

} // namespace
