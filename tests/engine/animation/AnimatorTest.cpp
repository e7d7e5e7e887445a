#include "engine/animation/animator/Animator.h"

#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Lantern final : Component {
    static void Describe(Schema<Lantern>& schema) {
        schema.Field("glow", &Lantern::glow);
        schema.Field("motto", &Lantern::motto);
        schema.Handler("Ring", &Lantern::Ring);
        schema.Handler("Vanish", &Lantern::Vanish);
    }

    void Ring(std::string note) { notes.push_back(std::move(note)); }
    void Vanish() { GetObject().Destroy(); }

    Color glow;
    std::string motto;
    std::vector<std::string> notes;
};

REGISTER_COMPONENT(Lantern);

class Animators : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("animators/Lantern.xml", R"(
            <Animator>
              <Bool name="Windy"/>
              <Int name="Step"/>
              <Trigger name="Snuff"/>
              <State name="Dark"><Track path="Flame" field="active" keys="0: false"/></State>
              <State name="Light" trigger="Light" next="Lit">
                <Track path="Flame" field="active" keys="0: true"/>
                <Track path="Flame" field="position" relative="true" keys="0: 0 0; 1 OutQuad: 0 100"/>
                <Track field="Lantern.glow.a" keys="0: 0; 1: 0.5"/>
                <Track field="Lantern.motto" keys="0: wait; 0.5: there now"/>
                <Event time="0" call="Ring" argument="first"/>
                <Event time="1" call="Ring" argument="last"/>
              </State>
              <State name="Lit">
                <Transition to="Sway" when="Windy Step=2"/>
                <Transition to="Gone" when="Snuff"/>
              </State>
              <State name="Sway" loop="true" length="0.5">
                <Event time="0.25" call="Ring" argument="sway"/>
                <Transition to="Lit" when="!Windy" atEnd="true"/>
              </State>
              <State name="Gone"><Event time="0.1" call="Vanish"/><Event time="0.1" call="Vanish"/></State>
            </Animator>)");
        LoadScene(
            R"(<Object name="Lantern"><Animator graph="Lantern"/><Lantern/><Object name="Flame" position="5 5 3"/></Object>)");
        animator = Find<Animator>("Lantern");
        lantern = Find<Lantern>("Lantern");
    }

    Ref<Animator> animator;
    Ref<Lantern> lantern;
};

} // namespace

TEST_F(Animators, AClipKeysFieldsAndCallsHandlersOnceEach) {
    EXPECT_FALSE(Find("Flame").IsActive());
    animator->SetTrigger("Light");
    animator->SetSpeed(2);
    Wait(0.25f);
    EXPECT_LT(glm::distance(Find("Flame").Position(), Vec3(5, 80, 3)), 0.01f);
    EXPECT_NEAR(lantern->glow.a, 0.25f, 0.001f);
    EXPECT_EQ(lantern->motto, "there now");

    Wait(1);
    EXPECT_TRUE(animator->IsInState("Lit") && Find("Flame").IsActive());
    EXPECT_EQ(lantern->glow, Color::White().WithAlpha(0.5f));
    EXPECT_THAT(lantern->notes, ElementsAre("first", "last"));
}

TEST_F(Animators, TransitionsWaitForTheirConditionsAndForTheRoundsEnd) {
    animator->Play("Lit");
    animator->SetBool("Windy", true);
    Wait(1);
    animator->SetInt("Step", 2);
    Wait(1.1f);
    animator->SetBool("Windy", false);
    Wait(0.3f);
    EXPECT_TRUE(animator->IsInState("Sway"));
    Wait(0.2f);
    EXPECT_TRUE(animator->IsInState("Lit"));
    EXPECT_THAT(lantern->notes, ElementsAre("sway", "sway", "sway"));
}

TEST_F(Animators, ATriggerIsLatchedAndAHandlerMayDestroyTheObject) {
    animator->SetTrigger("Snuff");
    animator->Play("Light", 0.5f);
    Wait(0.4f);
    EXPECT_THAT(lantern->notes, ElementsAre());
    Wait(0.4f);
    EXPECT_FALSE(animator);
}

TEST_F(Animators, DisablingPausesAndDeactivatingResets) {
    animator->SetBool("Windy", true);
    animator->Play("Light", 0.5f);
    animator->SetEnabled(false);
    Wait(1);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->Progress(), 0.5f);

    Find("Lantern").SetActive(false);
    Find("Lantern").SetActive(true);
    EXPECT_TRUE(animator->IsInState("Dark"));
    EXPECT_FALSE(animator->GetBool("Windy"));
    EXPECT_EQ(Find("Flame").Position(), Vec3(5, 5, 3));
}

TEST_F(Animators, FaultsNameTheirFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"(<Track field="Lantern.shine" keys="0: 1"/>)", "Lantern.shine: there is no such field"},
        {R"(<Track field="scale.z" keys="0: 1"/>)", "scale.z: there is no such channel"},
        {R"(<Track field="scale" keys="0 Wobbly: 1"/>)", "scale: expected a value of Ease"},
        {R"(<Track field="scale" keys="1: 1; 0: 2"/>)", "a track needs keys, in order of time"},
        {R"(<Track path="Wick" field="scale" keys="0: 1"/>)", "\"X\" has no Object at \"Wick\""},
        {R"(<Event time="0" call="Whistle"/>)", "no component has the handler Whistle"},
        {R"(<Transition to="Nowhere"/>)", "there is no state"},
        {R"(<Transition to="A" when="Rainy"/>)", "\"Rainy\" fits no parameter"},
    };
    for (const auto& [element, message] : faults) {
        Assets::FreeUnused();
        AddFile("animators/Bad.xml", "<Animator><State name=\"A\">\n" + element + "</State></Animator>");
        EXPECT_THAT([&] { LoadScene(R"(<Object name="X"><Animator graph="Bad"/></Object>)"); },
                    ThrowsMessage<ContentError>(HasSubstr("animators/Bad.xml:2: " + message)));
    }

    // One fault does not hide the next.
    Assets::FreeUnused();
    AddFile("animators/Bad.xml", "<Animator><State name=\"A\" colour=\"red\">\n" + faults[0].first + "\n" +
                                     faults[5].first + "</State>\n" + faults[6].first + "</Animator>");
    EXPECT_THAT([&] { LoadScene(R"(<Object name="X"><Animator graph="Bad"/></Object>)"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.xml:1: <State> has no field \"colour\""),
                                                  HasSubstr("Bad.xml:2: " + faults[0].second),
                                                  HasSubstr("Bad.xml:3: " + faults[5].second),
                                                  HasSubstr("Bad.xml:4: " + faults[6].second))));
}
