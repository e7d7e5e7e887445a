/*
 * Checks how the XML becomes a `Config` and how its records are looked up: houses, foods, dishes,
 * conversations, weighted draws, prizes, levels and versions. The fixture's `Install` is also the
 * way in for the other tests that derive from `ConfigTest`: it wraps the elements in a root,
 * builds the configuration and hands it to the plug-in, from where the game's code reads it. Tests
 * that need no plug-in make a `Config` or a single record directly.
 */
#include "game/data/config/ConfigTest.h"

#include "engine/assets/ContentError.h"

using namespace GameConfig;
using testing::ElementsAre;

// Loads the plug-in on the first call only; later calls just replace its configuration. The
// plug-in takes over ownership, so a reference from an earlier call must not be used after the
// next one. XML that cannot be read throws before the plug-in's configuration is touched.
Config& ConfigTest::Install(std::string_view elements) {
    if (!ConfigPlugin::Instance()) {
        LoadScene(R"(<Object template="plugins/ConfigPlugin"/><Object template="init/ItemRepos"/>)");
    }
    std::unique_ptr<Config> config = Config::CreateFromXml(fmt::format("<root>{}</root>", elements));
    for (const Utilities::LevelInfo& address : Utilities::LevelInfo::All(*config)) {
        config->ParseLevelsCSV("Level\n" + address.ToString());
    }
    ConfigPlugin::Instance()->UseConfig(std::move(config));
    return *ConfigPlugin::Current();
}

// Each level has exactly one sublevel, with a wait of 20 and a target of 5 likes, so the number of
// levels is also the number of addresses. Other tests compare with these numbers. Zero gives a
// restaurant with an empty list of levels.
std::string ConfigTest::RestaurantOf(int levels) {
    std::string xml;
    for (int level = 0; level < levels; ++level) {
        xml += R"(<level><sublevel wait="20"><target type="likes" count="5"/></sublevel></level>)";
    }
    return "<restaurant><levels>" + xml + "</levels></restaurant>";
}

namespace {

// The unknown element and the unknown `colour` must be passed over without an error, and the
// spaces around the crate's location ignored. Attributes that are left out keep the defaults of
// their records, such as -1 for `AppliedOption` and 100 for `DoubleRewardOfferOdds`.
TEST_F(ConfigTest, ReadsEveryKindOfFieldAndKeepsDefaultsForTheRest) {
    const Config& config = Install(R"(
        <unheardOf/>
        <houses><house name="Farm" colour="red">
          <crates><crate lastCrate="1" location=" 3 "/></crates>
          <restaurant retryOfferOdds="12.5">
            <foods><food name="A" in_order="TRUE" fun="1" animal_food=""/></foods>
          </restaurant>
          <restaurant theme="Second"/>
        </house></houses>
        <BonusLevels><Stars><float>0.5</float><float>1</float></Stars><Enabled>true</Enabled></BonusLevels>
        <general><RatingPromptEvents><Events><RatingPromptEventEntryConfig><Params><RatingPromptEventEntryParamConfig>
          <Values><string>7</string></Values>
        </RatingPromptEventEntryParamConfig></Params></RatingPromptEventEntryConfig></Events></RatingPromptEvents></general>)");

    const House& farm = config.Houses.at(0);
    EXPECT_EQ(farm.GetCrate(0)->Location, 3);
    EXPECT_TRUE(farm.GetCrate(0)->LastCrate);
    EXPECT_EQ(farm.GetCrate(0)->AppliedOption, -1);
    EXPECT_EQ(farm.GetRestaurant(0)->RetryOfferOdds, 12.5f);
    EXPECT_EQ(farm.GetRestaurant(0)->DoubleRewardOfferOdds, 100);
    EXPECT_EQ(farm.GetRestaurant(1)->Theme, "Second");
    const Food& food = *farm.GetRestaurant(0)->GetFood("A");
    // The flags of a food are not read like `lastCrate`: there `1` means true, while here
    // `fun="1"` stays false and `TRUE` in capitals counts as true. One shared conversion would
    // change one of the two.
    EXPECT_THAT((std::array{food.InOrder, food.Fun, food.IsAnimalFood}), ElementsAre(true, false, false));
    EXPECT_EQ(food.OrderScale, -1);
    EXPECT_TRUE(config.BonusLevels.Enabled);
    EXPECT_THAT(config.BonusLevels.Stars, ElementsAre(0.5f, 1));
    EXPECT_THAT(config.General.RatingPromptEvents.Events.at(0).Params.at(0).Values, ElementsAre("7"));
    EXPECT_EQ(config.General.RatingPromptEvents.RatingPromptType, "HavingFun");
}

TEST_F(ConfigTest, RefusesADocumentWithAnyValueOfTheWrongType) {
    // One bad value refuses the whole document, however deep it lies: a fraction for a whole
    // number, a decimal comma, `yes` for a flag. A missing or different root is refused with the
    // same exception.
    for (const char* xml : {
             "",
             "<root>",
             "<config/>",
             "<root><saveVersion>1.5</saveVersion></root>",
             "<root><houses><house houseNum='x'/></houses></root>",
             "<root><houses><house><restaurant funDishes='0,5'/></house></houses></root>",
             "<root><general><houseRenovationAdOffer>yes</houseRenovationAdOffer></general></root>",
         }) {
        EXPECT_THROW(Config::CreateFromXml(xml), ContentError) << xml;
    }
}

// Both houses are called `Farm`, so the name alone must give the ordinary one, while the number
// 1000 still reaches the seasonal one. Names are matched with their case.
TEST_F(ConfigTest, FindsOrdinaryHousesBeforeSeasonalOnesAndConversationsEitherWayRound) {
    const Config& config = Install(R"(
        <seasonalEvents><house name="Farm" houseNum="1000"/></seasonalEvents>
        <houses><house name="Farm"/></houses>
        <conversations>
          <conversation characterOne="B" characterTwo="A"/><conversation characterOne="A" characterTwo="C"/>
        </conversations>)");
    EXPECT_EQ(config.GetHouse("Farm"), &config.Houses[0]);
    EXPECT_EQ(config.GetHouse(1000), &config.SeasonalEvents[0]);
    EXPECT_EQ(config.GetHouse("farm"), nullptr);
    EXPECT_THAT(config.GetConversationBetween("A", "B"), ElementsAre(&config.Conversations[0]));
    // B and C each appear in a conversation with A, but in none together; one matching name is not
    // enough.
    EXPECT_THAT(config.GetConversationBetween("B", "C"), ElementsAre());
}

TEST_F(ConfigTest, FollowsFoodsToTheirBasesAndAliasesToTheirDishes) {
    const Config& config = Install(R"(<houses><house><restaurant>
        <foods>
          <food name="Dough"><level gold="1"/><level gold="2"/></food>
          <food name="Jam"><level gold="5"/><food name="Dough"/></food>
          <food name="Tart"><food name="Crust"/><food name="Jam"/></food>
          <food name="Crust"><food name="Dough"/></food>
          <food name="Air"/>
        </foods>
        <dishes>
          <dish name="Bare"><layer food="Crust"/></dish>
          <dish name="Full"><layer food="Crust"><layer food="Air"><layer food="Jam" z="1"/></layer><layer food="Jam" z="2"/></layer></dish>
        </dishes>
        </restaurant></house></houses>)");
    const GameConfig::Restaurant& kitchen = config.Houses[0].Restaurants[0];
    const Food* dough = kitchen.GetFood("Dough");
    EXPECT_EQ(kitchen.GetBaseFoodForFood("Tart"), dough);
    EXPECT_EQ(kitchen.GetBaseFoodForFood("Air"), nullptr);
    // Dough has two levels, so a level past the end gives the last one.
    EXPECT_EQ(dough->GetLevel(5).Gold, 2);
    std::vector<const Food*> bases;
    kitchen.GetBaseFoods("Tart", bases);
    // From Tart the walk goes to Crust, which has no levels and only leads on to Dough, then to
    // Jam, which has levels and counts itself, and from there to Dough again. The repeat is kept.
    EXPECT_THAT(bases, ElementsAre(dough, kitchen.GetFood("Jam"), dough));

    // Layers are searched depth first: the Jam with z 1 lies deeper, inside Air, but comes before
    // the Jam with z 2.
    EXPECT_EQ(kitchen.GetDish("Full")->GetLayerForFood("Jam")->ZPos, 1);
    EXPECT_EQ(kitchen.GetDishForAlias({.Foods = {{"Crust"}}})->Name, "Bare");
    // The alias need not name all layers: Full also holds Air. Dough, the base of Crust, is no
    // layer of its own, so the next alias finds nothing.
    EXPECT_EQ(kitchen.GetDishForAlias({.Foods = {{"Crust"}, {"Jam"}}})->Name, "Full");
    EXPECT_EQ(kitchen.GetDishForAlias({.Foods = {{"Crust"}, {"Dough"}}}), nullptr);
}

TEST_F(ConfigTest, DrawsByWeightAndTakesPrizesFromThePoolInTurn) {
    const Character keeper{.Actions = {{"Never", 0}, {"Rare", 1}, {"Often", 3}}};
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[keeper.GetAction()];
    }
    EXPECT_EQ(counts["Never"], 0);
    // Rare has 1 of the 4 parts of the weight, so about 1000 of 4000 draws. The standard deviation
    // is about 27, so a margin of 120 leaves chance failures very rare.
    EXPECT_NEAR(counts["Rare"], 1000, 120);
    EXPECT_EQ(RewardPool().GetRandomItem(), nullptr);

    const DailyRewards rewards{.Days = {{7, {"Seventh"}}}, .PrizePool = {{"A"}, {"B"}, {"C"}, {"D"}}};
    EXPECT_EQ(rewards.GetPrizeForDay(7).Name, "Seventh");
    // Day 7 has an entry of its own; day 9 has none, so the pool supplies its prize.
    EXPECT_EQ(rewards.GetPrizeForDay(9).Name, "B");
}

TEST_F(ConfigTest, ReadsTheLevelListAndTheVersion) {
    Config config;
    // The heading and the blank line are not levels, only the first column is kept, and the comma
    // inside the quotes does not split the cell. Two levels remain, and an index on either side of
    // them gives an empty text.
    config.ParseLevelsCSV("Level,Note\r\n0.0.0.0,first\r\n\"a,b\"\r\n\r\n");
    EXPECT_EQ(config.GetNumLevels(), 2);
    EXPECT_THAT((std::array{config.GetLevel(-1), config.GetLevel(0), config.GetLevel(1), config.GetLevel(2)}),
                ElementsAre("", "0.0.0.0", "a,b", ""));

    // The bundle number is major × 1,000,000 + minor × 1,000 + patch, so 2.10.7 gives 2,010,007. A
    // version of two parts gives 0, while a part that is no number counts as 0 by itself.
    for (const auto& [version, bundle] : {std::pair{"2.10", 0}, {"2.10.7\n", 2'010'007}, {"2.x.7", 2'000'007}}) {
        config.SetVersionString(version);
        EXPECT_EQ(config.VersionBundle(), bundle) << version;
    }
}

} // namespace
