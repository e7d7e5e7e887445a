/*
 * Maps the configuration XML onto the tree of records under Config. Read checks the root element
 * and passes it to XmlFields, which starts at the Bind of Config; a record nested in an Element,
 * Items or List call is filled through the Bind for its own type, down to the leaves. The C++ type
 * of the destination picks the Bind, not the name of the XML element, so elements of one name can
 * be read as different records in different places. The quoted names are the file format: renaming
 * a member is free, but changing a string means changing the XML with it.
 */
#include "game/data/config/ConfigReader.h"

#include "game/data/config/Config.h"
#include "game/data/config/XmlFields.h"

// Each `Bind` declares the XML names of one record. They are found by the record's namespace, and stand before
// their first use.

static void Bind(XmlFields& xml, AdPlacement& placement) {
    // This record and the two after it are bound outside GameConfig because that is where their
    // types live; moved into the namespace, the overloads would no longer be found through their
    // arguments.
    xml.Attribute("id", placement.Id);
    xml.Attribute("adId", placement.AdId);
    xml.Attribute("appearanceChance", placement.AppearanceChance);
    xml.Attribute("rewardPoolId", placement.RewardPoolId);
}

static void Bind(XmlFields& xml, RewardPoolItem& item) {
    xml.Attribute("id", item.Id);
    xml.Attribute("amount", item.Amount);
    xml.Attribute("weight", item.Weight);
}

static void Bind(XmlFields& xml, RewardPool& pool) {
    xml.Attribute("name", pool.Name);
    // A List takes two names, the wrapper and the entry: a pool has one items element, and the
    // item elements inside it become the entries of Items.
    xml.List("items", "item", pool.Items);
}

namespace GameConfig {

// Story

static void Bind(XmlFields& xml, Narration& narration) {
    xml.Attribute("character", narration.Character);
    xml.Attribute("mood", narration.Mood);
    xml.Attribute("speech", narration.Speech);
    xml.Attribute("key", narration.Key);
}

static void Bind(XmlFields& xml, Conversation& conversation) {
    xml.Attribute("characterOne", conversation.CharacterOne);
    xml.Attribute("characterTwo", conversation.CharacterTwo);
    // Items takes one name, as there is no wrapper: the narration elements stand directly inside
    // the conversation, beside its two character attributes.
    xml.Items("narration", conversation.Dialog);
}

static void Bind(XmlFields& xml, WeightedAction& action) {
    xml.Attribute("name", action.Name);
    xml.Attribute("weight", action.Weight);
}

// Has the same two attributes as a weighted action but is a type of its own, so it needs its own
// overload, and a field added to one does not reach the other.
static void Bind(XmlFields& xml, Thought& thought) {
    xml.Attribute("name", thought.Name);
    xml.Attribute("weight", thought.Weight);
}

// The weight belongs to the one-liner and the words to a single nested narration. Seen from a
// character, the path is oneLiners, line, narration, and the last of these lands in Line.
static void Bind(XmlFields& xml, OneLiner& oneLiner) {
    xml.Attribute("weight", oneLiner.Weight);
    xml.Element("narration", oneLiner.Line);
}

static void Bind(XmlFields& xml, Character& character) {
    xml.Attribute("name", character.Name);
    xml.List("actions", "action", character.Actions);
    xml.List("thoughts", "thought", character.Thoughts);
    xml.List("oneLiners", "line", character.OneLiners);
}

// All four lists have entries called narration, so the wrapper's name alone tells them apart. The
// XML says Narrative where the members say Narration.
static void Bind(XmlFields& xml, Renovation& renovation) {
    xml.Attribute("name", renovation.Name);
    xml.List("initialNarrative", "narration", renovation.InitialNarration);
    xml.List("primaryNarrative", "narration", renovation.PrimaryNarration);
    xml.List("secondaryNarrative", "narration", renovation.SecondaryNarration);
    xml.List("tutorialNarrative", "narration", renovation.TutorialNarration);
}

static void Bind(XmlFields& xml, Clue& clue) {
    xml.Attribute("name", clue.Name);
    // The two wrappers are not named alike: the first has Popup in its name, the second is plain
    // afterNarrative although it fills AfterPopupNarration.
    xml.List("beforePopupNarrative", "narration", clue.BeforePopupNarration);
    xml.List("afterNarrative", "narration", clue.AfterPopupNarration);
}

// Tutorials

static void Bind(XmlFields& xml, TutorialStepNarration& narration) {
    // Not the Narration of the story section, though its elements are called narration too. This
    // one has a position and a continue value, and reads no character and no key.
    xml.Attribute("mood", narration.Mood);
    xml.Attribute("x", narration.X);
    xml.Attribute("y", narration.Y);
    xml.Attribute("continue", narration.ContinueInternal);
    xml.Attribute("speech", narration.Speech);
}

static void Bind(XmlFields& xml, TutorialAction& action) {
    xml.Attribute("type", action.Type);
}

static void Bind(XmlFields& xml, TutorialStep& step) {
    xml.Attribute("type", step.Type);
    xml.Attribute("event", step.Event);
    xml.Attribute("highlight", step.Highlight);
    xml.Attribute("scalex", step.ScaleX);
    xml.Attribute("scaley", step.ScaleY);
    xml.Attribute("camera", step.Camera);
    // This attribute and the narration children below are separate fields, despite the similar
    // names.
    xml.Attribute("narrationDialog", step.NarrationDialog);
    xml.Items("narration", step.Narrations);
    // Start and end actions are the same kind of record; the element name decides which list an
    // action joins. Both stand directly in the step, mixed with its narrations.
    xml.Items("startAction", step.StartActions);
    xml.Items("endAction", step.EndActions);
}

static void Bind(XmlFields& xml, Tutorial& tutorial) {
    xml.Attribute("id", tutorial.Id);
    xml.Attribute("prereq", tutorial.PreReq);
    xml.Attribute("suppressor", tutorial.Suppressor);
    xml.Attribute("trigger", tutorial.Trigger);
    // The steps have no wrapper either, and a step reads no id or number of its own, so its place
    // among its siblings is all that sets it apart.
    xml.Items("tutorialStep", tutorial.Steps);
}

// Kitchens

static void Bind(XmlFields& xml, Kit& kit) {
    xml.Attribute("name", kit.Name);
    // XML names are case-sensitive and the spelling varies between records: min_level here,
    // minLevel on the ice cream truck. Copy the form that the record's own elements use.
    xml.Attribute("min_level", kit.MinLevel);
}

// Nested types such as this one are bound at namespace level too, since lookup goes by the
// namespace around the outer class. No level number is read, so an entry's position has to tell
// which level it describes.
static void Bind(XmlFields& xml, Upgrade::UpgradeLevel& level) {
    xml.Attribute("gold", level.Gold);
    xml.Attribute("recom_level", level.RecommendedLevel);
    xml.Attribute("recom_priority", level.RecommendedPriority);
}

static void Bind(XmlFields& xml, Upgrade& upgrade) {
    xml.Attribute("name", upgrade.Name);
    xml.Items("level", upgrade.Levels);
}

// The element is called level, as in Upgrade and Food, but holds a time and portions here. A field
// added to one of these level records does not show up in the others.
static void Bind(XmlFields& xml, Machine::MachineLevel& level) {
    xml.Attribute("time", level.Time);
    xml.Attribute("portions", level.Portions);
}

static void Bind(XmlFields& xml, Machine& machine) {
    xml.Attribute("name", machine.Name);
    xml.Attribute("kit", machine.Kit);
    xml.Attribute("overcook_base", machine.OvercookBase);
    xml.Items("level", machine.Levels);
}

static void Bind(XmlFields& xml, Food::FoodLevel& level) {
    xml.Attribute("gold", level.Gold);
}

// A food element inside another food is just a reference and gives nothing but a name. Reading it
// as a full Food would make the record contain itself.
static void Bind(XmlFields& xml, Food::FoodReference& reference) {
    xml.Attribute("name", reference.Name);
}

static void Bind(XmlFields& xml, Food& food) {
    xml.Attribute("name", food.Name);
    xml.Attribute("kit", food.Kit);
    xml.Flag("in_order", food.InOrder);
    xml.Attribute("order_scale", food.OrderScale);
    xml.Flag("fun", food.Fun);
    xml.Flag("animal_food", food.IsAnimalFood);
    // Levels and references are both direct children of the food and are told apart by element
    // name: two level elements and one food element fill Levels and FoodRefs respectively.
    xml.Items("level", food.Levels);
    xml.Items("food", food.FoodRefs);
}

static void Bind(XmlFields& xml, Mask& mask) {
    xml.Attribute("name", mask.Name);
    xml.Attribute("z", mask.ZPos);
}

static void Bind(XmlFields& xml, Dish::DishLayer::DishLayerIgnoreCondition& condition) {
    xml.Attribute("food", condition.Food);
}

static void Bind(XmlFields& xml, Dish::DishLayer& layer) {
    xml.Attribute("food", layer.Food);
    xml.Attribute("z", layer.ZPos);
    // Layers nest: this same Bind reads the layers inside a layer, to whatever depth the file has.
    // A bun layer with a patty layer inside it becomes one layer whose Layers holds the patty, and
    // the descent ends at a layer without layer children.
    xml.Items("layer", layer.Layers);
    // Conditions sit in a wrapper of their own, whereas the nested layers above stand directly in
    // their parent.
    xml.List("ignore_conditions", "ignore_condition", layer.IgnoreConditions);
}

static void Bind(XmlFields& xml, Dish& dish) {
    xml.Attribute("name", dish.Name);
    xml.Flag("fun", dish.Fun);
    // A dish has one outermost layer, read as a single element; further layers belong inside that
    // one, not beside it.
    xml.Element("layer", dish.Layer);
}

// Another reading of a food element: inside an alias it gives a name and nothing else. The order
// scale belongs to the alias as a whole.
static void Bind(XmlFields& xml, Alias::AliasFood& food) {
    xml.Attribute("name", food.Name);
}

static void Bind(XmlFields& xml, Alias& alias) {
    xml.Attribute("name", alias.Name);
    xml.Attribute("order_scale", alias.OrderScale);
    xml.Items("food", alias.Foods);
}

static void Bind(XmlFields& xml, Customer& customer) {
    xml.Attribute("name", customer.Name);
    xml.Attribute("weight", customer.Weight);
}

// Levels

static void Bind(XmlFields& xml, Sublevel::LevelTarget& target) {
    xml.Attribute("type", target.Type);
    xml.Attribute("count", target.Count);
}

// A limit has just a type; unlike the target above, it reads no count.
static void Bind(XmlFields& xml, Sublevel::LevelLimit& limit) {
    xml.Attribute("type", limit.Type);
}

static void Bind(XmlFields& xml, Sublevel::SublevelFood& food) {
    xml.Attribute("name", food.Name);
}

// An order is nothing but its foods, and these are again records with a name alone, separate from
// the restaurant's Food entries.
static void Bind(XmlFields& xml, Sublevel::Order& order) {
    xml.Items("food", order.Foods);
}

static void Bind(XmlFields& xml, Sublevel& sublevel) {
    xml.Flag("recommendation", sublevel.Recommendation);
    // Spawn, wait and density each come as a plain value and a min and max pair. All are stored
    // side by side as read; which of them applies is not settled here.
    xml.Attribute("spawn", sublevel.Spawn);
    xml.Attribute("min_spawn", sublevel.MinSpawn);
    xml.Attribute("max_spawn", sublevel.MaxSpawn);
    xml.Attribute("first_spawn", sublevel.FirstSpawn);
    xml.Attribute("wait", sublevel.Wait);
    xml.Attribute("min_wait", sublevel.MinWait);
    xml.Attribute("max_wait", sublevel.MaxWait);
    xml.Flag("forever_wait", sublevel.ForeverWait);
    xml.Attribute("timer", sublevel.Timer);
    xml.Attribute("density", sublevel.Density);
    xml.Attribute("min_density", sublevel.MinDensity);
    xml.Attribute("max_density", sublevel.MaxDensity);
    xml.Attribute("combo", sublevel.Combo);
    xml.Element("target", sublevel.Target);
    xml.Element("limit", sublevel.Limit);
    // Orders have a wrapper, while the target and the limit are single children of the sublevel.
    xml.List("orders", "order", sublevel.Orders);
}

// A level reads no attribute of its own, neither name nor number, so its place in the restaurant's
// list is what identifies it.
static void Bind(XmlFields& xml, Level& level) {
    xml.Items("sublevel", level.Sublevels);
}

// Restaurants and houses

static void Bind(XmlFields& xml, Reward& reward) {
    xml.Attribute("gold", reward.Gold);
    xml.Attribute("premium", reward.Premium);
    xml.Attribute("immortalMinutes", reward.ImmortalMinutes);
}

static void Bind(XmlFields& xml, Restaurant& restaurant) {
    xml.Attribute("theme", restaurant.Theme);
    xml.Attribute("hatExchange", restaurant.HatExchange);
    xml.Attribute("color", restaurant.Color);
    xml.Attribute("funDishes", restaurant.FunDishes);
    xml.Attribute("likeValue", restaurant.LikeValue);
    xml.Attribute("dishValue", restaurant.DishValue);
    xml.Attribute("comboMultiplier", restaurant.ComboMultiplier);
    xml.Attribute("doubleRewardOfferOdds", restaurant.DoubleRewardOfferOdds);
    xml.Attribute("retryOfferOdds", restaurant.RetryOfferOdds);
    // The reward is one nested element, while the attributes above sit on the restaurant itself.
    // An amount of gold therefore belongs on the reward element, not on the restaurant.
    xml.Element("reward", restaurant.Reward);
    xml.List("introNarrative", "narration", restaurant.IntroNarration);
    // Kits, machines, foods, dishes and the lists after them are read inside a restaurant; Config
    // has no shared list of them, so two restaurants that use the same food each carry an entry
    // for it.
    xml.List("kits", "kit", restaurant.Kits);
    xml.List("upgrades", "upgrade", restaurant.Upgrades);
    xml.List("machines", "machine", restaurant.Machines);
    xml.List("foods", "food", restaurant.Foods);
    xml.List("masks", "mask", restaurant.Masks);
    xml.List("dishes", "dish", restaurant.Dishes);
    xml.List("aliases", "alias", restaurant.Aliases);
    xml.List("customers", "customer", restaurant.Customers);
    xml.List("levels", "level", restaurant.Levels);
}

static void Bind(XmlFields& xml, TeaserReward& reward) {
    xml.Attribute("level", reward.Level);
    xml.Attribute("item", reward.Item);
    xml.Attribute("amount", reward.Amount);
}

// Read once for a house, beside its pets, and not inside a pet. What a pet has of its own is the
// list of interactions, with a type and a label.
static void Bind(XmlFields& xml, PetInteractionConfig& config) {
    xml.Attribute("num_hats", config.NumHats);
    xml.Attribute("recharge_time", config.RechargeTime);
    xml.Attribute("success_percent", config.SuccessPercent);
}

static void Bind(XmlFields& xml, PetInteraction& interaction) {
    xml.Attribute("type", interaction.Type);
    xml.Attribute("label", interaction.Label);
}

static void Bind(XmlFields& xml, Pet& pet) {
    xml.Attribute("id", pet.Id);
    xml.Attribute("num_stars", pet.NumStars);
    // Both narrations are plain attributes here, not nested narration elements as in renovations
    // and clues, so they cannot take a character or a mood.
    xml.Attribute("trapped_narration", pet.TrappedNarration);
    xml.Attribute("narration", pet.Narration);
    xml.Flag("disable_dismiss_btn", pet.DisableDismissButton);
    xml.Flag("disable_sanctuary_btn", pet.DisableSanctuaryButton);
    xml.Attribute("story_clue", pet.StoryClue);
    xml.List("interactions", "interaction", pet.Interactions);
}

static void Bind(XmlFields& xml, GiftItem& gift) {
    xml.Attribute("item", gift.ItemId);
    xml.Attribute("quantity", gift.Quantity);
}

static void Bind(XmlFields& xml, Crate& crate) {
    xml.Attribute("location", crate.Location);
    xml.Attribute("renovation", crate.Renovation);
    xml.Attribute("appliedOption", crate.AppliedOption);
    xml.Attribute("lastCrate", crate.LastCrate);
    xml.Attribute("firstCrate", crate.FirstCrate);
    // Gifts name their item in the attribute item, which lands in ItemId; the amount is called
    // quantity here, not amount as in the prizes.
    xml.List("gifts", "gift", crate.Gifts);
}

static void Bind(XmlFields& xml, CrateLocVariant& variant) {
    xml.Attribute("id", variant.Id);
    // Uses the same wrapper and entry names as the crates of a house, so a crate element can be
    // moved between the two places without change.
    xml.List("crates", "crate", variant.Crates);
}

static void Bind(XmlFields& xml, ScratcherPrize& prize) {
    xml.Attribute("name", prize.Name);
    xml.Attribute("amount", prize.Amount);
    xml.Attribute("weight", prize.Weight);
}

static void Bind(XmlFields& xml, ScratcherLevel& level) {
    xml.Attribute("unlock", level.Unlock);
    xml.List("prizes", "prize", level.Prizes);
}

static void Bind(XmlFields& xml, Scratcher& scratcher) {
    // Here sublevel is an attribute with a value. Inside a level the same word names a child
    // element with a whole record in it.
    xml.Attribute("sublevel", scratcher.SubLevel);
    xml.List("levels", "level", scratcher.Levels);
}

static void Bind(XmlFields& xml, House& house) {
    xml.Attribute("name", house.Name);
    xml.Attribute("houseNum", house.HouseNum);
    xml.Flag("hasIntroCutscene", house.HasIntroCutscene);
    // Restaurants are the one list of a house that stands directly in its element; the others
    // below have a wrapper.
    xml.Items("restaurant", house.Restaurants);
    xml.Element("pet_interaction_config", house.PetInteractionConfig);
    xml.Element("teaserReward", house.TeaserReward);
    xml.List("pets", "pet", house.Pets);
    // Crates placed directly in the house go to OwnCrates, while those inside a variant stay with
    // that variant. The two are not merged here.
    xml.List("crates", "crate", house.OwnCrates);
    xml.List("crate_loc_variants", "crate_loc_variant", house.CrateLocVariants);
    xml.List("renovations", "renovation", house.Renovations);
    xml.List("scratchers", "scratcher", house.Scratchers);
    xml.List("houseIntroNarrative", "narration", house.HouseIntroNarrative);
    xml.List("nextHouseUnlockedNarrative", "narration", house.NextHouseUnlockedNarrative);
    xml.List("clues", "clue", house.Clues);
}

// Settings

static void Bind(XmlFields& xml, GeneralConfig::TimeValue& value) {
    // The value is an attribute of an otherwise empty record: an element with time set to 30 gives
    // a Time of 30. Text inside the element is not read by this Bind.
    xml.Attribute("time", value.Time);
}

static void Bind(XmlFields& xml, GeneralConfig::GoldValue& value) {
    xml.Attribute("gold", value.Gold);
}

// The rating prompt records keep their values in child elements instead of attributes, so Name is
// an element here.
static void Bind(XmlFields& xml, RatingPromptEventEntryParamConfig& param) {
    xml.Element("Name", param.Name);
    xml.List("Values", "string", param.Values);
}

static void Bind(XmlFields& xml, RatingPromptEventEntryConfig& entry) {
    xml.Element("Placement", entry.Placement);
    xml.Element("EventName", entry.EventName);
    // Entries carry the full name of their record type. The path from a prompt down to a value is
    // Events, RatingPromptEventEntryConfig, Params, RatingPromptEventEntryParamConfig, Values,
    // string.
    xml.List("Params", "RatingPromptEventEntryParamConfig", entry.Params);
}

static void Bind(XmlFields& xml, RatingPromptEventConfig& prompt) {
    xml.Element("RatingPromptType", prompt.RatingPromptType);
    xml.List("Events", "RatingPromptEventEntryConfig", prompt.Events);
}

static void Bind(XmlFields& xml, GeneralConfig& general) {
    // Names in this record come in three spellings, such as first_spawn, openBetaHatsReward and
    // LikesPaddingMin. They have to stay as they are, since the XML is matched by name.
    xml.Element("wait", general.Wait);
    xml.Element("spawn", general.Spawn);
    xml.Element("first_spawn", general.FirstSpawn);
    xml.Element("tip", general.Tip);
    xml.Element("tip_timer", general.TipTimer);
    xml.Element("houseRenovationAdOffer", general.HouseRenovationAdOffer);
    xml.Element("openBetaHatsReward", general.OpenBetaHatsReward);
    xml.Element("LikesPaddingMin", general.LikesPaddingMin);
    xml.Element("LikesPaddingMax", general.LikesPaddingMax);
    xml.Element("DishesPaddingMin", general.DishesPaddingMin);
    xml.Element("DishesPaddingMax", general.DishesPaddingMax);
    xml.Element("DailyRewardsStart", general.DailyRewardsStart);
    xml.Element("RatingPromptEvents", general.RatingPromptEvents);
}

static void Bind(XmlFields& xml, AnimalDeathConfig& death) {
    // The first two values are in minutes, as their names say, and the last two are numbers of
    // hats.
    xml.Attribute("minutesBeforeAnimalsDie", death.MinutesBeforeAnimalsDie);
    xml.Attribute("minutesBetweenAnimalDeaths", death.MinutesBetweenAnimalDeaths);
    xml.Attribute("hatsToReviveOne", death.HatsToReviveOne);
    xml.Attribute("hatsToReviveAll", death.HatsToReviveAll);
}

static void Bind(XmlFields& xml, LocalAssetBundle& bundle) {
    xml.Attribute("name", bundle.Name);
}

static void Bind(XmlFields& xml, BonusLevels& bonus) {
    // Unlike a sublevel, which keeps similar limits in attributes, this record has a child element
    // for each value.
    xml.Element("Enabled", bonus.Enabled);
    xml.Element("TimeLimit", bonus.TimeLimit);
    xml.Element("CooldownTime", bonus.CooldownTime);
    xml.Element("MinWaitTime", bonus.MinWaitTime);
    xml.Element("MaxWaitTime", bonus.MaxWaitTime);
    xml.Element("MinOrderDensity", bonus.MinOrderDensity);
    xml.Element("MaxOrderDensity", bonus.MaxOrderDensity);
    xml.Element("MinSpawnTime", bonus.MinSpawnTime);
    xml.Element("MaxSpawnTime", bonus.MaxSpawnTime);
    // The entries are called float, after the kind of value and not its meaning; Values of the
    // rating prompt does the same with string.
    xml.List("Stars", "float", bonus.Stars);
}

static void Bind(XmlFields& xml, IceCreamLevel& level) {
    xml.Attribute("maxInventory", level.MaxInventory);
    xml.Attribute("deliveryAmount", level.deliveryAmount);
}

static void Bind(XmlFields& xml, IceCreamTruckData& truck) {
    xml.Attribute("minLevel", truck.MinLevel);
    xml.Attribute("house", truck.House);
    // The wrapper is called upgrades as in a restaurant, but its entries are iceCreamLevel
    // elements and not upgrade elements.
    xml.List("upgrades", "iceCreamLevel", truck.Upgrades);
}

static void Bind(XmlFields& xml, DailyRewardPrize& prize) {
    xml.Attribute("name", prize.Name);
    xml.Attribute("amount", prize.Amount);
}

static void Bind(XmlFields& xml, DailyRewardDay& day) {
    // A day states its number in daynum, so it need not be inferred from its position, as it must
    // be for the levels of an upgrade or a machine.
    xml.Attribute("daynum", day.Day);
    xml.Element("prize", day.Prize);
}

static void Bind(XmlFields& xml, DailyRewards& rewards) {
    xml.List("days", "day", rewards.Days);
    // Prizes appear in two places: one directly inside a day, and any number in this pool, which
    // belongs to no day.
    xml.List("prizePool", "prize", rewards.PrizePool);
}

// The top of the tree, from which the other records are reached. It stands last because the
// records it uses have to be declared before it.
static void Bind(XmlFields& xml, Config& config) {
    xml.Element("saveVersion", config.SaveVersion);
    xml.Element("general", config.General);
    xml.Element("animalDeathConfig", config.AnimalDeath);
    xml.Element("BonusLevels", config.BonusLevels);
    xml.Element("iceCreamTruck", config.IceCreamTruck);
    xml.Element("dailyrewards", config.DailyRewards);
    xml.Element("StarterPackTime", config.StarterPackTime);
    xml.Element("Mr8Chance", config.Mr8Chance);
    xml.List("localAssetBundles", "localAssetBundle", config.LocalAssetBundles);
    xml.List("tutorials", "tutorial", config.Tutorials);
    xml.List("conversations", "conversation", config.Conversations);
    xml.List("characters", "character", config.Characters);
    xml.List("houses", "house", config.Houses);
    // Seasonal events are written as house elements as well, so the wrapper is what separates them
    // from the regular houses. A field added to House has to make sense for both.
    xml.List("seasonalEvents", "house", config.SeasonalEvents);
    xml.List("adPlacements", "adPlacement", config.AdPlacements);
    xml.List("rewardPools", "rewardPool", config.RewardPools);
}

// Nothing returns after Fail, so this relies on it to throw; if it came back, a foreign document
// would be read as a configuration.
std::unique_ptr<Config> ConfigReader::Read(const XmlNode& root) {
    if (root.Name() != "root") {
        root.Fail("expected <root>");
    }
    // The Config is owned here until it is complete. If a nested element throws during the read,
    // the half-filled object is freed and the caller gets none.
    auto config = std::make_unique<Config>();
    XmlFields::Read(root, *config, _oddities);
    return config;
}

} // namespace GameConfig
