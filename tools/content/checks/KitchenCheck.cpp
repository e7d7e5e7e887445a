/*
 * Works out what each kitchen can cook without playing it. When a restaurant's scene is among the
 * files under check, the scene is loaded and a KitchenModel is built for each level: it carries
 * parcels from the unlocked kits through the machines, then gathers what leaves the machines for a
 * customer. KitchenCheck compares the orders with that set and counts the dishes that the bank
 * must lend. The model reads the components of the loaded scene, so loading, modelling and
 * unloading must keep this order. The checks of foods and names need the configuration alone and
 * run only where its file is covered.
 */
#include "content/check/ContentCheck.h"
#include "content/config/ConfigSources.h"
#include "engine/assets/Files.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "game/foundation/localization/LocalizationDictionary.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/OrderInfoRepo.h"
#include "game/restaurant/machines/DishAssembler.h"
#include "game/restaurant/machines/DishConverter.h"
#include "game/restaurant/machines/FoodAccumulator.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/machines/FoodDistributor.h"
#include "game/restaurant/machines/TargetMachineCycler.h"
#include "game/restaurant/machines/TargetMultiMachineTransformer.h"
#include "providers/settings/Settings.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace {

using Foods = std::multiset<std::string>;
using Parcels = std::set<Foods>;

/// The most dishes that one order can hold.
constexpr int MostDishesInAnOrder = 3;
/// The layers of a dish: foods beyond them are not put on.
constexpr std::size_t MostFoodsOnADish = 6;
constexpr std::string_view ItemNames = "ItemNames";

/// Works out, from a kitchen's scene and its configuration, what reaches each machine and what can be served, once the
/// kits of a level are unlocked. A parcel is what one move puts into a machine: a food, or a whole dish.
class KitchenModel {
public:
    // Repeats Spread until a round brings nothing new, because machines come in no useful order:
    // one that stands before its supplier in the list sees the food only in the next round. The
    // limit of eight rounds bounds the work.
    KitchenModel(const GameConfig::Restaurant& config, int level) : _config(config), _level(level) {
        std::vector<Ref<Machine>> machines = Scenes::FindComponents<Machine>(Include::Inactive);
        for (int round = 0; round < 8 && Spread(machines); ++round) {
        }
    }

    /// Whole dishes that a customer can be handed.
    Parcels Servable() const {
        // A machine that sends everything on serves nobody; what it makes shows up in the output
        // of a later machine. A converter that sends on only some of its foods still counts here,
        // and Output then gives just the foods without a target.
        Parcels served;
        for (const Ref<Machine>& machine : Scenes::FindComponents<Machine>(Include::Inactive)) {
            if (!SendsOn(*machine)) {
                const Parcels out = Output(*machine);
                served.insert(out.begin(), out.end());
            }
        }
        return served;
    }

private:
    // A food is unlocked when the kits of all its base foods are. With kits from levels 0 and 3 it
    // is locked at level 2 and unlocked at level 3. A base food without a kit holds nothing back
    // here; CheckFoods reports it.
    bool Unlocked(std::string_view food) const {
        std::vector<const GameConfig::Food*> bases;
        _config.GetBaseFoods(food, bases);
        return std::ranges::all_of(bases, [&](const GameConfig::Food* base) {
            const GameConfig::Kit* kit = _config.GetKit(base->Kit);
            return !kit || kit->MinLevel <= _level;
        });
    }

    // A kit of the scene that the configuration does not know counts as unlocked.
    bool KitUnlocked(const Kit& kit) const {
        const GameConfig::Kit* config = _config.GetKit(kit.Id());
        return !config || config->MinLevel <= _level;
    }

    // The one machine that takes all the output of this one, or null. Converters choose a target
    // for each food and routers have several, so both give null here and must be handled before
    // this is asked.
    static Ref<Machine> TargetOf(const Machine& machine) {
        if (const auto* assembler = dynamic_cast<const DishAssembler*>(&machine)) {
            return assembler->TargetMachine();
        }
        if (const auto* oven = dynamic_cast<const DishConverter*>(&machine)) {
            return oven->TargetMachine();
        }
        if (const auto* bowls = dynamic_cast<const FoodAccumulator*>(&machine)) {
            return bowls->TargetMachine();
        }
        if (const auto* batch = dynamic_cast<const FoodDistributor*>(&machine)) {
            return batch->TargetMachine();
        }
        return nullptr;
    }

    static bool IsRouter(const Machine& machine) {
        return dynamic_cast<const TargetMachineCycler*>(&machine) ||
               dynamic_cast<const TargetMultiMachineTransformer*>(&machine);
    }

    // Whether nothing from this machine can go straight to a customer. For a converter, a single
    // food without a target is enough to make this false.
    static bool SendsOn(const Machine& machine) {
        if (IsRouter(machine)) {
            return true;
        }
        if (const auto* converter = dynamic_cast<const FoodConverter*>(&machine)) {
            return std::ranges::all_of(converter->Foods(), [](const auto& food) { return bool(food.TargetMachine); });
        }
        return bool(TargetOf(machine));
    }

    /// Takes what each machine makes to where it goes; true when anything new arrived somewhere.
    bool Spread(const std::vector<Ref<Machine>>& machines) {
        // The insertion stands on the right of `|=`, which always evaluates it. With a
        // short-circuiting `||`, parcels after the first new one would be lost for the round.
        bool grew = false;
        const auto deliver = [&](const Machine& target, const Foods& parcel) {
            grew |= _arrivals[&target].insert(parcel).second;
        };
        // Kits are the source of the flow. They deliver again in each round, which is harmless:
        // the set already holds the parcel, so it does not count as growth.
        for (const Ref<Kit>& kit : Scenes::FindComponents<Kit>(Include::Inactive)) {
            if (kit->TargetMachine() && KitUnlocked(*kit)) {
                deliver(*kit->TargetMachine(), {kit->OutputFoodId()});
            }
        }
        for (const Ref<Machine>& machine : machines) {
            // Only foods with a target travel here, each once its input has arrived by itself.
            // Foods without a target are left to Output.
            if (const auto* converter = dynamic_cast<const FoodConverter*>(machine.Get())) {
                for (const FoodConverterFoodInfo& food : converter->Foods()) {
                    if (food.TargetMachine && Arrived(*machine, food.InputFoodId)) {
                        deliver(*food.TargetMachine, {food.OutputFoodId});
                    }
                }
            } else if (const auto* router = dynamic_cast<const TargetMultiMachineTransformer*>(machine.Get())) {
                RouteAll(*machine, router->TargetMachines(), deliver);
            } else if (const auto* cycler = dynamic_cast<const TargetMachineCycler*>(machine.Get())) {
                RouteAll(*machine, cycler->TargetMachines(), deliver);
            } else if (const Ref<Machine> target = TargetOf(*machine)) {
                // Output answers a set of its own, so `deliver` may add to `_arrivals` while this
                // loop runs.
                for (const Foods& parcel : Output(*machine)) {
                    deliver(*target, parcel);
                }
            }
        }
        return grew;
    }

    // Once anything at all has arrived, each target gets the food set for it; which food came in
    // makes no difference. An entry in `_arrivals` is made only together with its first parcel, so
    // its presence is proof enough.
    void RouteAll(const Machine& router, const std::vector<RoutedMachine>& targets, const auto& deliver) const {
        if (!_arrivals.contains(&router)) {
            return;
        }
        for (const RoutedMachine& target : targets) {
            deliver(*target.Machine, {target.FoodIdToSend});
        }
    }

    // Looks for the food as a parcel of its own. A whole dish that contains the food does not
    // count: {bun, meat} is no arrival of "meat".
    bool Arrived(const Machine& machine, const std::string& food) const {
        const auto arrivals = _arrivals.find(&machine);
        return arrivals != _arrivals.end() && arrivals->second.contains({food});
    }

    /// What a machine hands on, to its target or to a customer.
    Parcels Output(const Machine& machine) const {
        if (const auto* converter = dynamic_cast<const FoodConverter*>(&machine)) {
            Parcels out;
            for (const FoodConverterFoodInfo& food : converter->Foods()) {
                // Without an arrival, the food can still be there when the converter places it by
                // itself, and then its kits must be unlocked.
                if (!food.TargetMachine && (Arrived(machine, food.InputFoodId) ||
                                            (converter->AutoPlacesFood() && Unlocked(food.InputFoodId)))) {
                    out.insert({food.OutputFoodId});
                }
            }
            return out;
        }
        if (const auto* assembler = dynamic_cast<const DishAssembler*>(&machine)) {
            return Plates(*assembler);
        }
        if (const auto* oven = dynamic_cast<const DishConverter*>(&machine)) {
            return Baked(*oven);
        }
        if (const auto* bowls = dynamic_cast<const FoodAccumulator*>(&machine)) {
            // Whatever else arrives, only the machine's own food is handed on.
            return Arrived(machine, bowls->FoodId()) ? Parcels{{bowls->FoodId()}} : Parcels{};
        }
        if (const auto* batch = dynamic_cast<const FoodDistributor*>(&machine)) {
            // This machine needs no arrival: its input only has to be unlocked.
            return Unlocked(batch->InputFoodId()) ? Parcels{{batch->OutputFoodId()}} : Parcels{};
        }
        // Routers end here too, as Spread passes on their food by RouteAll.
        return {};
    }

    /// Every dish that can be stacked on one plate of the station, from its default foods on.
    Parcels Plates(const DishAssembler& assembler) const {
        // Searches all plates that can be reached by adding one parcel after another. `open` holds
        // plates still to be extended, `seen` those already found. Plates are compared as
        // multisets, so bun + meat + salad and bun + salad + meat are one plate, and only the
        // order found first is followed. The search ends because plates are limited in size and
        // none is opened twice.
        const auto arrivals = _arrivals.find(&assembler);
        if (arrivals == _arrivals.end()) {
            return {};
        }
        std::vector<std::string> start = assembler.DefaultFoods();
        Parcels seen{{start.begin(), start.end()}};
        std::vector<std::vector<std::string>> open{start};
        while (!open.empty()) {
            // A copy, since the entry is removed at once and `open` may grow in the loop below.
            const std::vector<std::string> plate = open.back();
            open.pop_back();
            for (const Foods& parcel : arrivals->second) {
                std::optional<std::vector<std::string>> next = Add(assembler, plate, parcel);
                if (next && seen.insert({next->begin(), next->end()}).second) {
                    open.push_back(*next);
                }
            }
        }
        // The untouched plate is no dish. With default food "bun" and arriving "meat", {bun} and
        // {bun, meat} are found and only {bun, meat} is answered.
        seen.erase({start.begin(), start.end()});
        return seen;
    }

    /// The plate with the parcel on it, when the plate takes it; a parcel of several foods goes on whole.
    /// The plate with the parcel on it, when the plate takes it. A whole dish goes on in its own order, which starts
    /// with a food that the plate takes.
    std::optional<std::vector<std::string>> Add(const DishAssembler& assembler, std::vector<std::string> plate,
                                                const Foods& parcel) const {
        const std::vector<GameConfig::Dish> dishes = DishesOf(assembler);
        // Finds the replacement for an incoming food, which applies only while the food to be
        // replaced lies on the plate. The plate is captured by reference, so the answer changes as
        // foods are put on.
        const auto rule = [&](const std::string& food) {
            return std::ranges::find_if(assembler.FoodReplacemenets(), [&](const auto& each) {
                return each.IncomingFoodId == food && std::ranges::find(plate, each.FoodIdToReplace) != plate.end();
            });
        };
        // One food that the plate takes, by replacement or by a dish's layers, is enough to let
        // the whole parcel on.
        const auto first = std::ranges::find_if(parcel, [&](const std::string& food) {
            return rule(food) != assembler.FoodReplacemenets().end() || Admits(dishes, plate, food);
        });
        if (first == parcel.end()) {
            return std::nullopt;
        }
        // The accepted food goes first and the rest follow in sorted order. The rest is told apart
        // by address and not by value, so of two equal foods in a parcel the second is kept.
        std::vector<std::string> order{*first};
        std::ranges::copy_if(parcel, std::back_inserter(order),
                             [&](const std::string& food) { return &food != &*first; });
        for (const std::string& food : order) {
            // Asked anew for each food, as an earlier one may have brought or removed what this
            // one replaces. A replacement leaves the number of foods unchanged, so it works on a
            // full plate too.
            if (const auto replacement = rule(food); replacement != assembler.FoodReplacemenets().end()) {
                *std::ranges::find(plate, replacement->FoodIdToReplace) = replacement->FoodIdToReplaceWith;
            } else if (plate.size() < MostFoodsOnADish) {
                // A plate of five that gets a parcel of two takes the first food and drops the
                // second without refusing the parcel.
                plate.push_back(food);
            }
        }
        return plate;
    }

    // Names that the configuration does not know are skipped, so they admit no food.
    std::vector<GameConfig::Dish> DishesOf(const DishAssembler& assembler) const {
        std::vector<GameConfig::Dish> dishes;
        for (const std::string& name : assembler.DishNames()) {
            if (const GameConfig::Dish* dish = _config.GetDish(name)) {
                dishes.push_back(*dish);
            }
        }
        return dishes;
    }

    /// The rule by which a dish takes a food: the next missing food on some branch of a dish that it may still become.
    static bool Admits(const std::vector<GameConfig::Dish>& dishes, const std::vector<std::string>& plate,
                       const std::string& food) {
        // `fits` walks down from the root layer: through a layer whose food is on the plate to its
        // branches, and at the first missing food it compares. For bun > meat > salad, a plate
        // with bun takes meat but not yet salad, and an empty plate takes only bun. A food already
        // on the plate is refused.
        const auto holds = [&](const std::string& each) { return std::ranges::find(plate, each) != plate.end(); };
        const std::function<bool(const GameConfig::Dish::DishLayer&)> fits = [&](const auto& layer) {
            return holds(layer.Food) ? std::ranges::any_of(layer.Layers, fits) : layer.Food == food;
        };
        return std::ranges::any_of(dishes, [&](const GameConfig::Dish& dish) {
            // A layer can be ruled out by foods that are already on the plate, even when it would
            // be next.
            const GameConfig::Dish::DishLayer* layer = dish.GetLayerForFood(food);
            const bool ruledOut = layer && std::ranges::any_of(layer->IgnoreConditions, [&](const auto& condition) {
                                      return holds(condition.Food);
                                  });
            // Each food on the plate must belong to the dish; otherwise the plate can no longer
            // become it.
            return std::ranges::all_of(plate, [&](const std::string& each) { return dish.IsFoodInDish(each); }) &&
                   !ruledOut && fits(dish.Layer);
        });
    }

    // Converts each arrived dish food by food. The first slot speaks for all slots of the oven,
    // and without a slot or an arrival nothing comes out.
    Parcels Baked(const DishConverter& oven) const {
        const auto arrivals = _arrivals.find(&oven);
        Parcels out;
        const Ref<DishConverterSlot> slot =
            oven.Slots().empty() ? nullptr : oven.Slots().front()->GetComponent<DishConverterSlot>();
        if (arrivals == _arrivals.end() || !slot) {
            return out;
        }
        for (const Foods& raw : arrivals->second) {
            Foods baked;
            for (const std::string& food : raw) {
                // A food with an empty result is left out of the baked dish.
                if (const std::string done = slot->Converted(food); !done.empty()) {
                    baked.insert(done);
                }
            }
            out.insert(baked);
        }
        return out;
    }

    // Held by reference, so the restaurant must outlive the model.
    const GameConfig::Restaurant& _config;
    int _level;
    // The parcels that have reached each machine; they only grow. The keys are addresses of
    // machines in the loaded scene, so the model is of use only until that scene is unloaded.
    std::map<const Machine*, Parcels> _arrivals;
};

std::string Describe(const Foods& foods) {
    return fmt::format("{}", fmt::join(foods, " + "));
}

/// Proves of each kitchen that every order of every level can be cooked there, that every base food can be improved
/// and comes from a kit, and that the scene lends enough dishes for its plates, orders and flights.
class KitchenCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        namespace ConfigFile = GameConfig::ConfigFile;
        // Asks for the file in any mounted folder, not just among the covered ones: a bundle that
        // brings only a scene is checked against the configuration below it.
        if (!Files::Exists(ConfigFile::Name)) {
            return;
        }
        const auto config = ConfigFile::Unpack(Files::Read(ConfigFile::Name), Settings::Current());
        for (const GameConfig::House& house : config->Houses) {
            for (int number = 0; number < std::ssize(house.Restaurants); ++number) {
                const GameConfig::Restaurant& restaurant = house.Restaurants[number];
                // Keeps the checks of the configuration to the round whose folder holds it,
                // instead of repeating them for each bundle.
                if (inspection.Covers(ConfigFile::Name)) {
                    CheckFoods(inspection, restaurant);
                    CheckNames(inspection, fmt::format("{}{}", house.Name, number),
                               config->GetVariant(house.Name, number), restaurant);
                }
                // Scene names count from one, the configuration from zero: `HouseNum` 0 and number
                // 0 without a variant give "House1Restaurant1". The name keys above use the
                // house's name and the number from zero.
                const std::string scene = fmt::format("House{}Restaurant{}{}", house.HouseNum + 1, number + 1,
                                                      config->GetVariant(house.Name, number));
                if (const std::string file = fmt::format("scenes/{}.xml", scene); inspection.Covers(file)) {
                    // A scene that fails to load becomes a fault, and the next kitchen is still
                    // checked.
                    inspection.Guard(file, [&] { CheckKitchen(inspection, scene, restaurant); });
                }
            }
        }
    }

private:
    static void CheckFoods(Inspection& inspection, const GameConfig::Restaurant& restaurant) {
        for (const GameConfig::Food& food : restaurant.Foods) {
            // A food without levels cannot be improved, so it is not asked for an upgrade or a
            // kit.
            if (food.Levels.empty()) {
                continue;
            }
            if (!restaurant.GetUpgrade(food.Name)) {
                inspection.Report(fmt::format("{}: {}: the food {} has no upgrade", ConfigSources::MainFile,
                                              restaurant.Theme, food.Name));
            }
            if (!restaurant.GetKit(food.Kit)) {
                inspection.Report(fmt::format("{}: {}: the food {} comes from no kit", ConfigSources::MainFile,
                                              restaurant.Theme, food.Name));
            }
        }
    }

    /// Every food and machine has a name to show when it is unlocked, under one of the keys the pop-up tries.
    static void CheckNames(Inspection& inspection, const std::string& kitchen, const std::string& variant,
                           const GameConfig::Restaurant& restaurant) {
        const auto names = LocalizationDictionary::Of(ItemNames, LocalizationManager::DefaultLanguage);
        const auto check = [&](const std::string& id) {
            // Goes from the most specific key to the most general. Kitchen "Diner0", variant "B"
            // and id "Ham" give "Diner0B_Ham0", "Diner0B_Ham", "Diner0_Ham0" and "Diner0_Ham". One
            // hit is enough, and the fault names the last key. Without a variant the first two
            // equal the last two.
            const std::array keys{fmt::format("{}{}_{}0", kitchen, variant, id),
                                  fmt::format("{}{}_{}", kitchen, variant, id), fmt::format("{}_{}0", kitchen, id),
                                  fmt::format("{}_{}", kitchen, id)};
            if (std::ranges::none_of(keys, [&](const std::string& key) { return names->Find(key); })) {
                inspection.Report(fmt::format("{}: {}: {} has no name in {} ({})", ConfigSources::MainFile,
                                              restaurant.Theme, id, ItemNames, keys.back()));
            }
        };
        for (const GameConfig::Food& food : restaurant.Foods) {
            check(food.Name);
        }
        for (const GameConfig::Machine& machine : restaurant.Machines) {
            check(machine.Name);
        }
    }

    static void CheckKitchen(Inspection& inspection, const std::string& scene,
                             const GameConfig::Restaurant& restaurant) {
        const std::string file = fmt::format("scenes/{}.xml", scene);
        // Must come before the models and CountDishes, which search the loaded scenes for their
        // components.
        Scenes::LoadNow(scene);
        for (int level = 0; level < restaurant.GetNumLevels(); ++level) {
            // A new model for each level, since the unlocked kits differ and arrivals are never
            // taken back.
            const Parcels servable = KitchenModel(restaurant, level).Servable();
            for (const std::string& fault : UncookableOrders(restaurant, level, servable)) {
                inspection.Report(fmt::format("{}: level {}: {}", file, level, fault));
            }
        }
        if (const std::string fault = CountDishes(); !fault.empty()) {
            inspection.Report(fmt::format("{}: {}", file, fault));
        }
        // The searches for components name no scene, so machines of a kitchen left loaded would
        // mix with those of the next.
        Scenes::Unload(scene);
    }

    static std::vector<std::string> UncookableOrders(const GameConfig::Restaurant& restaurant, int level,
                                                     const Parcels& servable) {
        const OrderInfoRepo repo(restaurant, {level, [](const std::string&) { return 0; }});
        std::vector<std::string> faults;
        // An alias stands for several foods, any other name for itself. The foods must match one
        // servable parcel exactly: an order of bun + meat is not met by bun and meat served apart,
        // nor by bun + meat + salad.
        const auto check = [&](const std::string& name) {
            Foods foods;
            if (const GameConfig::Alias* alias = restaurant.GetAlias(name)) {
                for (const auto& food : alias->Foods) {
                    foods.insert(food.Name);
                }
            } else {
                foods.insert(name);
            }
            if (!servable.contains(foods)) {
                faults.push_back(fmt::format("{} ({}) cannot be cooked", name, Describe(foods)));
            }
        };
        // Orders come from two places: the dishes that may be drawn at random, and below them the
        // fixed orders of the first sublevel. A name in both may give its fault twice, which
        // Report keeps once.
        for (const DishInfo& dish : repo.GetRandomlyOrderedDishes()) {
            check(dish.Name);
        }
        const GameConfig::Sublevel* sublevel = restaurant.GetLevel(level)->GetSublevel(0);
        // Without a first sublevel there are no fixed orders, and the loop does not start.
        for (int index = 0; sublevel && index < sublevel->GetNumOrders(); ++index) {
            for (const auto& food : sublevel->GetOrder(index).Foods) {
                check(food.Name);
            }
        }
        return faults;
    }

    /// Each plate and shelf holds one; each line of an order, and its copy in flight, another.
    static std::string CountDishes() {
        // Answers the fault, or an empty text when the dishes suffice.
        const Ref<DishBank> bank = Scenes::FindComponent<DishBank>(Include::Inactive);
        const Ref<CustomerQueue> queue = Scenes::FindComponent<CustomerQueue>(Include::Inactive);
        if (!bank || !queue) {
            return "a kitchen needs a dish bank and a customer queue";
        }
        // Four customer positions give 4 * 3 * 2 = 24 dishes: three for each order, and as many
        // again in flight.
        int needed = queue->GetNumCustomerPositions() * MostDishesInAnOrder * 2;
        for (const Ref<Machine>& machine : Scenes::FindComponents<Machine>(Include::Inactive)) {
            if (dynamic_cast<DishAssembler*>(machine.Get()) || dynamic_cast<DishConverter*>(machine.Get())) {
                // The most slots a machine can have count, not those in use. Two stations of three
                // slots raise 24 to 30; a bank of 30 then passes and one of 29 is a fault.
                needed += machine->MaxNumSlots();
            }
        }
        return bank->NumDishes() < needed ? fmt::format("the dish bank lends {} dishes, but {} may be wanted at once",
                                                        bank->NumDishes(), needed)
                                          : "";
    }
};

} // namespace

REGISTER_CONTENT_CHECK(KitchenCheck);
