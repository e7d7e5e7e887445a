/*
 * Builds small scenes in XML around a widget, acts on it by taps, handler calls or stepped frames,
 * and compares labels, sprites, positions and active flags with worked-out values. Tests that need
 * game services boot the game first; the others make do with the scene. A listener component,
 * registered for use in those scenes, records forwarded pointer events.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/utilities/Utils.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/foundation/widgets/SafeAreaPanel.h"
#include "game/foundation/widgets/SpriteBank.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/foundation/widgets/TiledArray.h"
#include "game/foundation/widgets/UICustomerRepo.h"
#include "game/foundation/widgets/VariantSpriteBank.h"

namespace {

struct MouseListener final : Component {
    static void Describe(Schema<MouseListener>& schema) {
        // Each handler gets its own instance of Hear, which appends its letter, so heard shows
        // both which events came and their order.
        schema.Handler("OnMouseDown", &MouseListener::Hear<'d'>);
        schema.Handler("OnMouseUp", &MouseListener::Hear<'u'>);
        schema.Handler("OnMouseUpAsButton", &MouseListener::Hear<'c'>);
    }

    template <char Letter>
    void Hear() {
        heard += Letter;
    }

    std::string heard;
};

REGISTER_COMPONENT(MouseListener);

using GameWidgetsTest = FoundationTest;

} // namespace

TEST_F(GameWidgetsTest, ACounterSlowsDownAndLandsOnItsTarget) {
    LoadScene(R"(<Object name="Count"><Label text="x0!"/><TextValueUpdater prefix="x" suffix="!"/></Object>)");
    auto& counter = Find<TextValueUpdater>("Count");
    const Label& label = Find<Label>("Count");

    counter.SetTargetValue(1500);
    // The frame counts add up from row to row. The texts fit steps of 101 while over 1000 remain,
    // 11 while over 100 remain, and then 1: five steps reach 505, 82 more of 11 reach 1407, and 92
    // single ones reach 1499.
    for (const auto& [frames, text] : {std::pair{1, "x101!"}, {4, "x505!"}, {82, "x1407!"}, {92, "x1499!"}}) {
        Step(frames);
        EXPECT_EQ(label.Text(), text);
        EXPECT_FALSE(counter.IsCounterFull());
    }
    Step(5);
    EXPECT_TRUE(counter.IsCounterFull());

    counter.SetValue(1);
    // SetValue has moved the target to 1 as well, so the sum is -2 and the counter runs downwards.
    counter.AddTargetValue(-3);
    counter.SetPrefix("$");
    Step(5);
    EXPECT_EQ(label.Text(), "$-2!");
}

TEST_F(GameWidgetsTest, ATapOpensTheInfoPopUpAndAnotherWaitsItsTurn) {
    Boot();
    LoadScene(R"(
        <Object name="Hud"><Canvas/><GraphicRaycaster/>
          <Object name="Hats" template="ui/RoundButton">
            <TapInfo header="Coin_Info_Title" message="Coin_Info_Desc" icon="Icon_Goldheart"/>
            <Button onClick="TapInfo.TapHandler"/>
          </Object>
        </Object>)");
    Step();
    Tap("Hats");
    // The pop-up must live on without the object that was tapped.
    Find("Hud").Destroy();
    // The first pop-up is still open, so this one waits, though its unknown icon is logged
    // straight away. Without an icon its text later goes to DescriptionFull instead of
    // Description.
    GenericInfoPopUp::Show("Bonus level", "Win a few more levels to open this one. It is worth the wait!", "Unknown");
    EXPECT_EQ(log.Lines("Did not find image named Unknown in the UI Repo").size(), 1u);
    Wait(0.6f);
    EXPECT_EQ(Find<Label>("Panel/Description").Text(), Utils::Localize("Coin_Info_Desc"));
    EXPECT_EQ(Find<Image>("GenericInfoPopUp/Panel/Icon").GetSprite()->ShortName(), "Icon_Goldheart");
    EXPECT_FALSE(Find("DescriptionFull").IsActive());

    Tap("GenericInfoPopUp/Okay");
    Wait(1);
    EXPECT_EQ(Find<Label>("GenericInfoPopUp/Panel/Ribbon/Title").Text(), "Bonus level");
    EXPECT_TRUE(Find("DescriptionFull").IsActive());
    EXPECT_FALSE(Find("Panel/Description").IsActive() || Find("GenericInfoPopUp/Panel/Icon").IsActive());

    Tap("GenericInfoPopUp/Close");
    // With nothing left waiting, closing removes the pop-up altogether.
    EXPECT_TRUE(StepUntil([] { return !GenericInfoPopUp::Instance(); }));
}

TEST_F(GameWidgetsTest, CoinsAreThoseOfTheCurrentHouse) {
    Boot("plugins/ConfigPlugin");
    // A repository that came with the boot would compete with the one declared below, so it is
    // removed first.
    if (const Ref<HouseAssetsRepo> shipped = Scenes::FindComponent<HouseAssetsRepo>()) {
        shipped->Remove();
    }
    PlayerData::Profile profile("player");
    LoadScene(R"(
        <Object name="Art">
          <HouseAssetsRepo><assetsRepo><House houseId="FirstHouse" coinIcon="ui/icons/Paw"/></assetsRepo></HouseAssetsRepo>
        </Object>
        <Object name="Follows" template="ui/Icon"><DynamicCoinDisplayer/><CoinInfo/></Object>
        <Object name="Fixed" template="ui/Icon"><DynamicCoinDisplayer autoDetermineIsOff="true"/></Object>)");
    EXPECT_EQ(Find<Image>("Follows").GetSprite()->ShortName(), "Paw");
    // autoDetermineIsOff keeps the displayer from putting the house's coin here.
    EXPECT_EQ(Find<Image>("Fixed").GetSprite()->ShortName(), "Star");

    Find("Follows").CallHandler("ShowCoinInfo");
    EXPECT_EQ(Find<Image>("GenericInfoPopUp/Panel/Icon").GetSprite()->ShortName(), "Paw");
}

TEST_F(GameWidgetsTest, OneTabIsOpenAtATime) {
    const auto tab = [](std::string_view name) {
        // The tab names its controller as "..", so it must be a direct child of the Tabs object.
        return fmt::format(R"(<Object name="{}">
            <UI_Tab activeTab="On" inactiveTab="Off" tabContent="Page" tabController=".."/>
            <Object name="On"/><Object name="Off"/><Object name="Page"/></Object>)",
                           name);
    };
    LoadScene(R"(<Object name="Tabs"><UI_TabController tabs="A, B" defaultTab="B"/>)" + tab("A") + tab("B") +
              "</Object>");

    Find("Tabs").CallHandler("OnEnabled");
    EXPECT_TRUE(Find("B/Page").IsActive() && Find("A/Off").IsActive() && !Find("A/Page").IsActive());
    Find("A").CallHandler("Activate");
    EXPECT_TRUE(Find("A/Page").IsActive() && Find("A/On").IsActive() && !Find("B/Page").IsActive());
}

TEST_F(GameWidgetsTest, APoolLendsItsCopiesAndNeverGrows) {
    LoadScene(R"(<Object name="Pool"><ObjectPooler objectToPool="ui/Icon" poolSize="3"/></Object>)");
    const auto& pool = Find<ObjectPooler>("Pool");
    for (int i = 0; i < 3; ++i) {
        // Activating a copy is what marks it as lent: the pool hands out inactive ones, and
        // switching one off gives it back.
        pool.GetObject()->SetActive(true);
    }
    EXPECT_FALSE(pool.GetObject());
    Find("Pool").Child(1).SetActive(false);
    EXPECT_EQ(pool.GetObject()->SiblingIndex(), 1);
}

TEST_F(GameWidgetsTest, RepositoriesFindWhatTheyHold) {
    EXPECT_FALSE(UICustomerRepo::GetRandomCustomer());
    LoadScene(R"(
        <Object template="init/UI_Repo"/>
        <Object name="Bank">
          <SpriteBank sprites="ui/icons/Star, ui/icons/Paw"/>
          <VariantSpriteBank><entries><Entry id="Letter" defaultSprite="ui/icons/Mail">
            <variants><Variant variantName="Winter" sprite="ui/icons/Gift"/></variants>
          </Entry></entries></VariantSpriteBank>
        </Object>)");
    EXPECT_TRUE(UICustomerRepo::GetRandomCustomer().value().prefab.Exists());

    const auto& bank = Find<SpriteBank>("Bank");
    EXPECT_EQ(bank.GetSpriteList(), (std::vector<std::string>{"Star", "Paw"}));
    EXPECT_EQ(bank.GetSprite("Paw"), bank.GetSprite(1));
    // Names are case-sensitive. An index past the end gives nothing, while a negative one throws.
    EXPECT_FALSE(bank.GetSprite("paw") || bank.GetSprite(2));
    EXPECT_THROW(bank.GetSprite(-1), std::out_of_range);

    const auto& variants = Find<VariantSpriteBank>("Bank");
    EXPECT_EQ(variants.GetSprite("Letter", "Winter")->ShortName(), "Gift");
    // An unknown variant falls back to the entry's default sprite, but an unknown entry gives
    // nothing.
    EXPECT_EQ(variants.GetSprite("Letter", "Summer")->ShortName(), "Mail");
    EXPECT_FALSE(variants.GetSprite("Parcel"));
}

TEST_F(GameWidgetsTest, SpritesCycleWiggleAndTile) {
    LoadScene(R"(
        <Object name="Sign">
          <SpriteRenderer flipX="true"/>
          <SpriteCycler sprites="ui/icons/Star, ui/icons/Paw, ui/icons/Bin" interval="0.49"/>
          <Wiggle randomizeTime="0"/>
          <TiledArray offset="Step" clones="3"/>
          <Object name="Step" position="2 0"/>
        </Object>)");
    Object& sign = Find("Sign");
    // The swing may start to either side, so the first lean decides the sign and each later round
    // expects the opposite one.
    float side = std::copysign(15.0f, sign.LocalRotation());
    for (const char* name : {"Paw", "Bin", "Star", "Paw"}) {
        EXPECT_EQ(Find<SpriteRenderer>("Sign").GetSprite()->ShortName(), name);
        EXPECT_NEAR(sign.LocalRotation(), side, 1.5f);
        side = -side;
        Step(30);
    }

    Find<TiledArray>("Sign").UpdateArray();
    // Updating again must not add to the clones: Step and three clones make 4 children. The third
    // clone lies at 3 * 2 = 6.
    Find<TiledArray>("Sign").UpdateArray();
    EXPECT_EQ(sign.ChildCount(), 4);
    EXPECT_EQ(Find("Sign_part_3").LocalPosition().x, 6);
    EXPECT_TRUE(Find<SpriteRenderer>("Sign_part_3").FlipX());
}

TEST_F(GameWidgetsTest, APanelFollowsTheSafeArea) {
    Screen::Resize({1000, 500});
    LoadScene(R"(<Object name="Hud"><Canvas/><Object name="Safe"><SafeAreaPanel canvas=".."/></Object></Object>)");
    Screen::SetUnsafeMargins({125, 50}, {250, 50});
    Step();
    // Left is 125 / 1000 = 0.125 and right is 1 - 250 / 1000 = 0.75. The vertical margins of 50
    // are ignored, so the panel keeps its full height.
    EXPECT_EQ(Find("Safe").GetAnchors(), (Anchors{{0.125f, 0}, {0.75f, 1}}));
}

TEST_F(GameWidgetsTest, OnlyTheChosenPointerEventsAreForwarded) {
    LoadScene(R"(
        <Object name="Camera"><EventSystem/><Camera/><ColliderRaycaster/></Object>
        <Object name="Ear"><MouseListener/></Object>
        <Object name="Bell">
          <CircleCollider radius="60"/>
          <OnMouseHandler receivingObject="/Ear" onMouseDown="true" onMouseUpAsButton="true"/>
        </Object>)");
    hands.Tap(Vec2(Screen::Size()) / 2.0f);
    // A tap also releases the button, but onMouseUp is not set on the handler, so no u arrives.
    EXPECT_EQ(Find<MouseListener>("Ear").heard, "dc");
}

TEST_F(GameWidgetsTest, SnappingCentresAChildAsFarAsTheContentAllows) {
    LoadScene(R"(
        <Object name="List" size="400 200"><ScrollView content="Rows"/>
          <Object name="Rows" size="400 1000" pivot="0.5 1">
            <Object name="Top" position="0 480"/><Object name="Middle"/><Object name="Bottom" position="0 -480"/>
          </Object>
        </Object>)");
    // The result is how far the top of the content lies above the middle of the view. With a view
    // of 200 and content of 1000 it stays between 100 and 900. Top lies 20 below the content's
    // upper edge and is held at 100, Middle fits at 500, and Bottom would need 980 and is held at
    // 900.
    for (const auto& [child, y] : {std::pair{"Top", 100}, {"Middle", 500}, {"Bottom", 900}}) {
        EXPECT_EQ(Utils::GetSnapToPositionToBringChildIntoView(Find<ScrollView>("List"), Find(child)), Vec2(0, y));
    }
}
