/*
 * Checks that LocalBackEnd answers a script call with an unreadable body exactly once, with a
 * refusal. SetUp logs a device in through SendAndWait and keeps its ticket, so the refusals are
 * not about a missing session. The fixture is itself the Owner of the answers.
 */
#include "providers/backend/local/LocalBackEnd.h"

#include "support/EngineTest.h"

namespace {

class LocalBackEndTest : public EngineTest, public Owner {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backEnd.emplace(std::make_unique<AccountDatabase>(dataFolder.Path()));
        const LoginRequest login{.CustomId = "device", .CreateAccount = true};
        const BackEndAnswer answer = backEnd->SendAndWait({.name = "LoginWithCustomID", .body = Json::ToText(login)});
        ticket = Json::Parse<LoginResult>(answer.body).value().SessionTicket;
    }

    // The order matters: the game quits while the back end still exists, and the back end goes
    // before the engine fixture it ran in.
    void TearDown() override {
        Quit();
        backEnd.reset();
        EngineTest::TearDown();
    }

    /// Every answer that the request gets, once the back end has had time for it.
    std::vector<BackEndAnswer> AnswersTo(BackEndRequest request) {
        std::vector<BackEndAnswer> answers;
        backEnd->Send(std::move(request),
                      {this, [&answers](const BackEndAnswer& answer) { answers.push_back(answer); }});
        // Waiting the full time, not just until the first answer, lets a second one be counted.
        Wait(1);
        return answers;
    }

    std::optional<LocalBackEnd> backEnd;
    std::string ticket;
};

TEST_F(LocalBackEndTest, AScriptWhoseRequestDoesNotReadIsAnsweredOnceWithARefusal) {
    // The first three bodies fail to read as a request. null gets past that step and is refused
    // only for its script's name.
    for (const auto& [body, refusal] :
         {std::pair{"not json", "InvalidParams"}, std::pair{"{\"FunctionName\":", "InvalidParams"},
          std::pair{"\"AwardItems\"", "InvalidParams"}, std::pair{"null", "UnknownScript"}}) {
        const std::vector<BackEndAnswer> answers =
            AnswersTo({.name = "ExecuteCloudScript", .body = body, .sessionTicket = ticket});
        ASSERT_EQ(answers.size(), 1u) << body;
        ASSERT_TRUE(answers[0].error) << body;
        EXPECT_EQ(answers[0].error->name, refusal) << body;
    }
}

} // namespace
