#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/TutorialFollower.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/customers/CustomerOrder.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/machines/DishAssembler.h"
#include "game/restaurant/machines/DishConverter.h"
#include "game/restaurant/machines/FoodAccumulator.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/machines/FoodDistributor.h"
#include "game/restaurant/machines/TargetMachineCycler.h"
#include "game/restaurant/machines/TargetMultiMachineTransformer.h"

#include <map>
#include <set>

namespace {

using Foods = std::vector<std::string>;
using FoodSet = std::multiset<std::string>;

/// A tap that the cook has chosen, and on what.
struct Move {
    Ref<Object> target;
    bool twice = false;
    std::string why;
};

/// Plays the level on the screen as a player would: it looks at the orders in the bubbles and at what each place of
/// the kitchen shows, and taps kits, slots and stations. It knows the kitchen as a player who has looked at it does,
/// such as which machine a kit fills, but nothing that the screen does not show.
class Cook {
public:
    explicit Cook(Restaurant& restaurant) : _restaurant(restaurant) {}

    /// The next tap worth making, in the order in which a good player thinks of them.
    std::optional<Move> Choose() {
        Look();
        for (auto step : {&Cook::Serve, &Cook::ThrowAwayBurnt, &Cook::SendOn, &Cook::FillFromKit, &Cook::StartBatch,
                          &Cook::ClearBlockedPlate}) {
            if (std::optional<Move> move = (this->*step)()) {
                return move;
            }
        }
        return std::nullopt;
    }

private:
    static bool Shown(const Component& component) { return component.GetObject().IsActiveInTree(); }

    static bool IsSubset(const FoodSet& part, const FoodSet& whole) { return std::ranges::includes(whole, part); }

    static FoodSet SetOf(const Foods& foods) { return {foods.begin(), foods.end()}; }

    void Look() {
        _wanted.clear();
        _demand.clear();
        _goals.clear();
        _goalLines.clear();
        for (const Ref<CustomerOrder>& order : Scenes::FindComponents<CustomerOrder>()) {
            for (const Foods& line : order->GetDishes()) {
                _wanted.push_back(SetOf(line));
                _demand.insert(line.begin(), line.end());
                AddGoals(SetOf(line));
            }
        }
        MatchPlatesToOrders();
        _supply.clear();
        for (const Ref<Machine>& machine : Scenes::FindComponents<Machine>()) {
            for (const Ref<MachineSlot>& slot : machine->Slots()) {
                // A plate that no order is left for will never pass on what is on it.
                if (slot && Shown(*slot) && !IsDead(*slot)) {
                    const FoodSet ahead = Eventual(*slot);
                    _supply.insert(ahead.begin(), ahead.end());
                }
            }
        }
        _limit = _restaurant.LevelRunner() ? _restaurant.LevelRunner()->LevelLimit() : "";
    }

    /// What a food becomes on its way, once it has gone into a machine: a kit's dough ends as bread on a plate.
    static FoodSet Ahead(const std::string& food, Machine* machine, int depth = 0) {
        if (!machine || depth > 6) {
            return {food};
        }
        if (const auto* converter = dynamic_cast<FoodConverter*>(machine)) {
            const FoodConverterFoodInfo* info = converter->GetInfoForInputFood(food);
            return info ? Ahead(info->OutputFoodId, info->TargetMachine.Get(), depth + 1) : FoodSet{food};
        }
        if (const auto* assembler = dynamic_cast<DishAssembler*>(machine)) {
            return Ahead(food, assembler->TargetMachine().Get(), depth + 1);
        }
        if (const auto* oven = dynamic_cast<DishConverter*>(machine)) {
            for (const Ref<MachineSlot>& slot : oven->Slots()) {
                if (const Ref<DishConverterSlot> place = slot->GetComponent<DishConverterSlot>()) {
                    const std::string baked = place->Converted(food);
                    return baked.empty() ? FoodSet{} : FoodSet{baked};
                }
            }
            return {food};
        }
        if (const auto* bowls = dynamic_cast<FoodAccumulator*>(machine)) {
            return Ahead(food, bowls->TargetMachine().Get(), depth + 1);
        }
        if (const auto* batch = dynamic_cast<FoodDistributor*>(machine)) {
            return Ahead(batch->OutputFoodId(), batch->TargetMachine().Get(), depth + 1);
        }
        if (const auto* router = dynamic_cast<TargetMultiMachineTransformer*>(machine)) {
            FoodSet all;
            for (const RoutedMachine& target : router->TargetMachines()) {
                const FoodSet each = Ahead(target.FoodIdToSend, target.Machine.Get(), depth + 1);
                all.insert(each.begin(), each.end());
            }
            return all;
        }
        if (const auto* cycler = dynamic_cast<TargetMachineCycler*>(machine)) {
            const auto& targets = cycler->TargetMachines();
            return targets.empty() ? FoodSet{}
                                   : Ahead(targets.front().FoodIdToSend, targets.front().Machine.Get(), depth + 1);
        }
        return {food};
    }

    /// What a slot will have become when it reaches a customer.
    static FoodSet Eventual(const MachineSlot& slot) {
        Machine& machine = slot.GetMachine();
        if (const auto* cooker = dynamic_cast<const FoodConverterSlot*>(&slot)) {
            if (cooker->GetState() == CookingSlot::State::Burnt || !cooker->Food()) {
                return {};
            }
            const FoodConverterFoodInfo* info =
                static_cast<FoodConverter&>(machine).GetInfoForOutputFood(*cooker->Food());
            return info ? Ahead(*cooker->Food(), info->TargetMachine.Get()) : FoodSet{*cooker->Food()};
        }
        if (const auto* plate = dynamic_cast<const DishAssemblerSlot*>(&slot)) {
            return plate->GetDish() ? Through(plate->GetDish()->GetFoods(),
                                              static_cast<DishAssembler&>(machine).TargetMachine().Get())
                                    : FoodSet{};
        }
        if (const auto* oven = dynamic_cast<const DishConverterSlot*>(&slot)) {
            if (oven->GetState() == CookingSlot::State::Burnt || !oven->GetDish()) {
                return {};
            }
            FoodSet baked;
            for (const std::string& food : oven->GetDish()->GetFoods()) {
                const std::string done =
                    oven->GetState() == CookingSlot::State::Processing ? oven->Converted(food) : food;
                if (!done.empty()) {
                    baked.insert(done);
                }
            }
            return baked;
        }
        if (const auto* portion = dynamic_cast<const PortionSlot*>(&slot)) {
            if (portion->GetState() != PortionSlot::State::Unavailable) {
                return {};
            }
            const auto* bowls = dynamic_cast<const FoodAccumulator*>(&machine);
            return bowls ? Ahead(portion->Food(), bowls->TargetMachine().Get()) : FoodSet{portion->Food()};
        }
        return {};
    }

    static FoodSet Through(const Foods& foods, Machine* target) {
        FoodSet all;
        for (const std::string& food : foods) {
            const FoodSet each = Ahead(food, target);
            all.insert(each.begin(), each.end());
        }
        return all;
    }

    /// A wanted dish, and what it is before a station's rule turns one food into another: a glazed berry tart is
    /// still a berry tart until the sugar goes on.
    void AddGoals(const FoodSet& line) {
        const std::size_t index = _wanted.size() - 1;
        _goals.push_back(line);
        _goalLines.push_back(index);
        for (const Ref<DishAssembler>& station : Scenes::FindComponents<DishAssembler>()) {
            for (const DishFoodReplacements& rule : station->FoodReplacemenets()) {
                if (const auto made = line.find(rule.FoodIdToReplaceWith); made != line.end()) {
                    FoodSet before = line;
                    before.erase(before.find(rule.FoodIdToReplaceWith));
                    before.insert(rule.FoodIdToReplace);
                    _goals.push_back(before);
                    _goalLines.push_back(index);
                    _demand.insert(rule.FoodIdToReplace);
                }
            }
        }
    }

    bool IsWantedLine(const FoodSet& foods) const { return std::ranges::find(_wanted, foods) != _wanted.end(); }

    bool FitsAnOrder(const FoodSet& foods) const {
        return std::ranges::any_of(_goals, [&](const FoodSet& line) { return IsSubset(foods, line); });
    }

    /// Whether the plate, with these foods, could become an order that no other plate is already on its way to.
    bool FitsAnOrderFor(const DishAssemblerSlot& plate, const FoodSet& foods) const {
        const auto mine = _matched.find(&plate);
        for (std::size_t goal = 0; goal < _goals.size(); ++goal) {
            const std::size_t line = _goalLines[goal];
            const bool open = !_claimed[line] || (mine != _matched.end() && mine->second == line);
            if (open && IsSubset(foods, _goals[goal])) {
                return true;
            }
        }
        return false;
    }

    bool Short(const FoodSet& foods) const {
        return std::ranges::any_of(foods,
                                   [&](const std::string& food) { return _demand.count(food) > _supply.count(food); });
    }

    template <class Slot>
    static std::vector<Ref<Slot>> SlotsOf() {
        std::vector<Ref<Slot>> slots;
        for (const Ref<Slot>& slot : Scenes::FindComponents<Slot>()) {
            if (Shown(*slot) && slot->Enabled()) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    static bool Serves(const Machine& machine) {
        if (const auto* assembler = dynamic_cast<const DishAssembler*>(&machine)) {
            return !assembler->TargetMachine();
        }
        if (const auto* converter = dynamic_cast<const DishConverter*>(&machine)) {
            return !converter->TargetMachine();
        }
        if (const auto* bowls = dynamic_cast<const FoodAccumulator*>(&machine)) {
            return !bowls->TargetMachine();
        }
        if (const auto* batch = dynamic_cast<const FoodDistributor*>(&machine)) {
            return !batch->TargetMachine();
        }
        return true;
    }

    std::optional<Move> Serve() const {
        for (const Ref<DishAssemblerSlot>& plate : SlotsOf<DishAssemblerSlot>()) {
            if (plate->GetDish() && Serves(plate->GetMachine()) && IsWantedLine(SetOf(plate->GetDish()->GetFoods()))) {
                return Move{plate->GetObject(), false, "serve a plate"};
            }
        }
        for (const Ref<FoodConverterSlot>& slot : SlotsOf<FoodConverterSlot>()) {
            const FoodConverterFoodInfo* info =
                slot->Food() ? static_cast<FoodConverter&>(slot->GetMachine()).GetInfoForOutputFood(*slot->Food())
                             : nullptr;
            if (slot->GetState() == CookingSlot::State::Complete && info && !info->TargetMachine &&
                IsWantedLine({*slot->Food()})) {
                return Move{slot->GetObject(), false, "serve from a converter"};
            }
        }
        for (const Ref<DishConverterSlot>& slot : SlotsOf<DishConverterSlot>()) {
            if (slot->GetState() == CookingSlot::State::Complete && Serves(slot->GetMachine()) &&
                IsWantedLine(SetOf(slot->GetDish()->GetFoods()))) {
                return Move{slot->GetObject(), false, "serve a baked dish"};
            }
        }
        for (const Ref<PortionSlot>& slot : SlotsOf<PortionSlot>()) {
            if (slot->GetState() == PortionSlot::State::Unavailable && Serves(slot->GetMachine()) &&
                IsWantedLine({slot->Food()})) {
                return Move{slot->GetObject(), false, "serve a portion"};
            }
        }
        return std::nullopt;
    }

    std::optional<Move> ThrowAwayBurnt() const {
        if (_limit == "dont_use_trash") {
            return std::nullopt;
        }
        for (const Ref<CookingSlot>& slot : SlotsOf<CookingSlot>()) {
            if (slot->GetState() == CookingSlot::State::Burnt) {
                return Move{slot->GetObject(), true, "throw burnt food away"};
            }
        }
        return std::nullopt;
    }

    /// Cooked food, or a finished stage, that has somewhere to go on which brings an order nearer.
    std::optional<Move> SendOn() const {
        for (const Ref<FoodConverterSlot>& slot : SlotsOf<FoodConverterSlot>()) {
            const FoodConverterFoodInfo* info =
                slot->Food() ? static_cast<FoodConverter&>(slot->GetMachine()).GetInfoForOutputFood(*slot->Food())
                             : nullptr;
            if (slot->GetState() == CookingSlot::State::Complete && info && info->TargetMachine &&
                WouldHelp(*info->TargetMachine, *slot->Food(), true)) {
                return Move{slot->GetObject(), false, "send cooked food on"};
            }
        }
        for (const Ref<DishConverterSlot>& slot : SlotsOf<DishConverterSlot>()) {
            const Ref<Machine> target = static_cast<DishConverter&>(slot->GetMachine()).TargetMachine();
            if (slot->GetState() == CookingSlot::State::Complete && target &&
                target->GetAvailableSlot(slot->GetDish()->GetFoods()) &&
                FitsAnOrder(SetOf(slot->GetDish()->GetFoods()))) {
                return Move{slot->GetObject(), false, "send a baked dish on"};
            }
        }
        for (const Ref<DishAssemblerSlot>& plate : SlotsOf<DishAssemblerSlot>()) {
            const auto& assembler = static_cast<const DishAssembler&>(plate->GetMachine());
            const Ref<Machine> target = assembler.TargetMachine();
            if (!target || !plate->GetDish() ||
                plate->GetDish()->GetFoods().size() <= assembler.DefaultFoods().size()) {
                continue;
            }
            const FoodSet ahead = Eventual(*plate);
            if (IsComplete(*plate, ahead) && target->GetAvailableSlot(plate->GetDish()->GetFoods())) {
                return Move{plate->GetObject(), false, "send a plate on"};
            }
        }
        for (const Ref<FoodAccumulatorSlot>& slot : SlotsOf<FoodAccumulatorSlot>()) {
            const Ref<Machine> target = static_cast<const FoodAccumulator&>(slot->GetMachine()).TargetMachine();
            if (slot->GetState() == PortionSlot::State::Unavailable && target &&
                WouldHelp(*target, slot->Food(), true)) {
                return Move{slot->GetObject(), false, "send a portion on"};
            }
        }
        // What waits to go on to a station whose first free plate is the wrong one.
        for (const Ref<FoodConverterSlot>& slot : SlotsOf<FoodConverterSlot>()) {
            const FoodConverterFoodInfo* info =
                slot->Food() ? static_cast<FoodConverter&>(slot->GetMachine()).GetInfoForOutputFood(*slot->Food())
                             : nullptr;
            if (slot->GetState() == CookingSlot::State::Complete && info && info->TargetMachine) {
                if (std::optional<Move> mark = MarkPlateFor(info->TargetMachine.Get(), *slot->Food(), true)) {
                    return mark;
                }
            }
        }
        for (const Ref<FoodAccumulatorSlot>& slot : SlotsOf<FoodAccumulatorSlot>()) {
            const Ref<Machine> target = static_cast<const FoodAccumulator&>(slot->GetMachine()).TargetMachine();
            if (slot->GetState() == PortionSlot::State::Unavailable && target) {
                if (std::optional<Move> mark = MarkPlateFor(target.Get(), slot->Food(), true)) {
                    return mark;
                }
            }
        }
        return std::nullopt;
    }

    /// Whether the plate's dish, once through the rest of the kitchen, is all that some order wants of this station.
    bool IsComplete(const DishAssemblerSlot& plate, const FoodSet& ahead) const {
        for (const FoodSet& line : _goals) {
            if (!IsSubset(ahead, line)) {
                continue;
            }
            const bool moreHere = std::ranges::any_of(Scenes::FindComponents<Kit>(), [&](const Ref<Kit>& kit) {
                return Shown(*kit) && kit->TargetMachine().Get() == &plate.GetMachine() &&
                       plate.IsAvailable(kit->OutputFoodId()) &&
                       IsSubset(Joined(ahead, Ahead(kit->OutputFoodId(), &plate.GetMachine())), line);
            });
            if (!moreHere) {
                return true;
            }
        }
        return false;
    }

    static FoodSet Joined(FoodSet a, const FoodSet& b) {
        a.insert(b.begin(), b.end());
        return a;
    }

    static bool IsStarted(const DishAssemblerSlot& plate) {
        return plate.GetDish() && plate.GetDish()->GetFoods().size() >
                                      static_cast<const DishAssembler&>(plate.GetMachine()).DefaultFoods().size();
    }

    /// Gives each order at most one of the started plates that could become it, the fullest plates first, as a
    /// player sees which plate is for whom. Two half plates for one order cannot both be finished.
    void MatchPlatesToOrders() {
        _matched.clear();
        std::vector<Ref<DishAssemblerSlot>> plates;
        for (const Ref<DishAssemblerSlot>& plate : SlotsOf<DishAssemblerSlot>()) {
            if (IsStarted(*plate)) {
                plates.push_back(plate);
            }
        }
        std::ranges::stable_sort(plates, std::greater{}, [](const Ref<DishAssemblerSlot>& plate) {
            return plate->GetDish()->GetFoods().size();
        });
        _claimed.assign(_wanted.size(), false);
        for (const Ref<DishAssemblerSlot>& plate : plates) {
            const FoodSet ahead = Eventual(*plate);
            for (std::size_t goal = 0; goal < _goals.size(); ++goal) {
                if (!_claimed[_goalLines[goal]] && IsSubset(ahead, _goals[goal])) {
                    _claimed[_goalLines[goal]] = true;
                    _matched.emplace(plate.Get(), _goalLines[goal]);
                    break;
                }
            }
        }
    }

    /// A started plate that no order is left for, as it is or with more added.
    bool IsDead(const MachineSlot& slot) const {
        const auto* plate = dynamic_cast<const DishAssemblerSlot*>(&slot);
        return plate && IsStarted(*plate) && !_matched.contains(plate);
    }

    /// Whether putting the food into the machine would bring some order nearer, where the machine would put it.
    bool WouldHelp(Machine& machine, const std::string& food, bool moving = false) const {
        // The machine puts it where it does: on the marked plate first, when that takes it.
        const Ref<MachineSlot> marked = machine.HasPriorityToggleSlots() ? machine.PrioritySlot() : nullptr;
        const Ref<MachineSlot> slot =
            marked && marked->IsAvailable(food) ? marked : machine.GetAvailableSlot(food, nullptr, nullptr);
        if (!slot) {
            if (const auto* router = dynamic_cast<TargetMultiMachineTransformer*>(&machine)) {
                return std::ranges::any_of(router->TargetMachines(), [&](const RoutedMachine& target) {
                    return WouldHelp(*target.Machine, target.FoodIdToSend, moving);
                });
            }
            if (const auto* cycler = dynamic_cast<TargetMachineCycler*>(&machine)) {
                return std::ranges::any_of(cycler->TargetMachines(), [&](const RoutedMachine& target) {
                    return WouldHelp(*target.Machine, target.FoodIdToSend, moving);
                });
            }
            return false;
        }
        if (const auto* plate = dynamic_cast<const DishAssemblerSlot*>(slot.Get())) {
            return WouldHelpOn(*plate, food, moving);
        }
        return moving || Short(Ahead(food, &machine));
    }

    /// Whether the food would bring some order nearer on this plate.
    bool WouldHelpOn(const DishAssemblerSlot& plate, const std::string& food, bool moving = false) const {
        FoodSet after = SetOf(plate.GetDish()->GetFoods());
        const auto& assembler = static_cast<const DishAssembler&>(plate.GetMachine());
        const auto rule = std::ranges::find_if(assembler.FoodReplacemenets(), [&](const DishFoodReplacements& each) {
            return each.IncomingFoodId == food && after.contains(each.FoodIdToReplace);
        });
        if (rule != assembler.FoodReplacemenets().end()) {
            after.erase(after.find(rule->FoodIdToReplace));
            after.insert(rule->FoodIdToReplaceWith);
        } else {
            after.insert(food);
        }
        const FoodSet ahead = Through({after.begin(), after.end()}, assembler.TargetMachine().Get());
        const std::string& added = rule != assembler.FoodReplacemenets().end() ? rule->FoodIdToReplaceWith : food;
        return FitsAnOrderFor(plate, ahead) && (moving || Short(Ahead(added, assembler.TargetMachine().Get())));
    }

    /// A station puts what comes to it on its first plate that takes it, which may be one that nobody wants; a tap on
    /// the plate that should have it marks that one for the next food.
    std::optional<Move> MarkPlateFor(Machine* machine, const std::string& food, bool moving = false) const {
        const auto* station = dynamic_cast<DishAssembler*>(machine);
        if (!station || station->PrioritySlot() || !station->HasPriorityToggleSlots() ||
            WouldHelp(*machine, food, moving)) {
            return std::nullopt;
        }
        for (const Ref<DishAssemblerSlot>& plate : SlotsOf<DishAssemblerSlot>()) {
            if (&plate->GetMachine() == station && plate->GetDish() && plate->IsAvailable(food) && !IsDead(*plate) &&
                WouldHelpOn(*plate, food, moving)) {
                return Move{plate->GetObject(), false, "mark a plate for the next food"};
            }
        }
        return std::nullopt;
    }

    std::optional<Move> FillFromKit() const {
        for (const Ref<Kit>& kit : Scenes::FindComponents<Kit>()) {
            if (Shown(*kit) && kit->TargetMachine() && WouldHelp(*kit->TargetMachine(), kit->OutputFoodId())) {
                return Move{kit->GetObject(), false, "take from a kit"};
            }
        }
        for (const Ref<Kit>& kit : Scenes::FindComponents<Kit>()) {
            if (Shown(*kit)) {
                if (std::optional<Move> mark = MarkPlateFor(kit->TargetMachine().Get(), kit->OutputFoodId())) {
                    return mark;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Move> StartBatch() const {
        for (const Ref<FoodDistributor>& batch : Scenes::FindComponents<FoodDistributor>()) {
            const bool room =
                batch->MaxNumSlots() == 0 || batch->GetAvailableSlot(batch->OutputFoodId(), nullptr, nullptr);
            if (Shown(*batch) && batch->GetState() == FoodDistributor::State::Idle && room &&
                Short(Ahead(batch->OutputFoodId(), batch.Get()))) {
                return Move{batch->GetObject(), false, "start a batch"};
            }
        }
        return std::nullopt;
    }

    /// When every plate of a station holds something that no order wants, one has to go.
    std::optional<Move> ClearBlockedPlate() const {
        if (_limit == "dont_use_trash") {
            return std::nullopt;
        }
        std::map<const Machine*, std::vector<Ref<DishAssemblerSlot>>> stations;
        for (const Ref<DishAssemblerSlot>& plate : SlotsOf<DishAssemblerSlot>()) {
            stations[&plate->GetMachine()].push_back(plate);
        }
        for (const auto& [machine, plates] : stations) {
            const auto& assembler = static_cast<const DishAssembler&>(*machine);
            const auto useless = [&](const Ref<DishAssemblerSlot>& plate) {
                return plate->GetDish() && plate->GetDish()->GetFoods().size() > assembler.DefaultFoods().size() &&
                       !FitsAnOrder(Eventual(*plate));
            };
            if (!_wanted.empty() && std::ranges::all_of(plates, useless)) {
                return Move{plates.front()->GetObject(), true, "throw a plate away"};
            }
            // A full station keeps a plate that no order is left for only at the cost of one that some order needs.
            const auto dead = std::ranges::find_if(plates, [this](const auto& plate) { return IsDead(*plate); });
            if (!_wanted.empty() && dead != plates.end() &&
                std::ranges::all_of(plates, [](const auto& plate) { return IsStarted(*plate); })) {
                return Move{(*dead)->GetObject(), true, "throw a plate away"};
            }
        }
        return std::nullopt;
    }

    Restaurant& _restaurant;
    std::vector<FoodSet> _wanted;
    std::vector<FoodSet> _goals;
    /// For each goal, the wanted line that it is a form of.
    std::vector<std::size_t> _goalLines;
    /// The started plates that some order has, with the wanted line that each is for.
    std::map<const DishAssemblerSlot*, std::size_t> _matched;
    /// For each wanted line, whether a started plate is already on its way to it.
    std::vector<bool> _claimed;
    FoodSet _demand;
    FoodSet _supply;
    std::string _limit;
};

/// False when the target is out of reach, as all but a tutorial's ringed object is while the ring shows.
bool Tap(Driver& driver, const Move& move) {
    const Sight::Reach reach = Sight::ReachOf(*move.target);
    if (!reach.point) {
        return false;
    }
    driver.hands.Tap(*reach.point);
    if (move.twice) {
        driver.hands.Tap(*reach.point);
    }
    return true;
}

/// The buttons of what a level puts in front of its kitchen: the start, a new food, whether to bin a plate, and the
/// pause that the back key brings.
std::optional<Vec2> MenuButton() {
    static constexpr std::string_view Buttons[] = {"LevelStartMenu/Play", "NewFoodUnlockedPopUp/Continue",
                                                   "TrashFoodCheckPopup/Yes", "PauseMenu/Panel/Continue"};
    return Sight::FindFirstReached(Buttons);
}

/// What else a menu puts in front of the kitchen, such as the options or the quit question that the pause menu opens,
/// a player closes, by its close button where it has one in reach, or else by the back key. Says what it did; nothing
/// when no menu is in front, or the top one is still on its way in or out.
std::optional<std::string> CloseTheMenuInFront(Driver& driver) {
    const Ref<MenuBase> menu = MenuManager::IsNotNull() ? MenuManager::Instance()->TopMenu() : nullptr;
    if (!menu || !menu->IsFullyIn()) {
        return std::nullopt;
    }
    const std::string name = menu->GetObject().Name();
    const Ref<Object> close = menu->GetObject().Find("Panel/Close");
    if (const std::optional<Vec2> point = close ? Sight::ReachOf(*close).point : std::nullopt) {
        driver.hands.Tap(*point);
        return fmt::format("close {}", name);
    }
    driver.hands.Strike(Key::Escape);
    return fmt::format("back from {}", name);
}

void CookLevel(Driver& driver, Arguments& arguments) {
    const float secondsBetweenTaps = arguments.NumberOr(0.5f);
    const float longest = arguments.NumberOr(600);
    const std::string stop = arguments.IsEmpty() ? "" : arguments.Word();
    const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
    if (!restaurant || !restaurant->LevelRunner()) {
        throw DriveError("No level is being played");
    }
    Cook cook(*restaurant);
    int taps = 0;
    const Time::Ticks start = Time::NowTicks();
    const auto played = [start] { return Time::ToSeconds(Time::Since(start)); };
    // Menus are answered even by a cook who taps nothing in the kitchen, or the level would never go on.
    const Time::Ticks menuPace = Time::ToTicks(std::max(secondsBetweenTaps, 0.5f));
    const Time::Ticks tapPace = Time::ToTicks(secondsBetweenTaps);
    Time::Ticks lastTap = start - menuPace;
    while (true) {
        const Ref<RestaurantLevelRunner> runner = restaurant ? restaurant->LevelRunner() : nullptr;
        if (!runner) {
            throw DriveError("The level went away");
        }
        if (runner->IsWon() || runner->FailType() != LevelFailType::None) {
            const std::string outcome =
                runner->IsWon() ? "won" : fmt::format("lost ({})", EnumName(runner->FailType()));
            fmt::print("  cook: {} after {:.0f} s and {} taps\n", outcome, played(), taps);
            return;
        }
        if (!stop.empty() && Sight::Find(stop)) {
            fmt::print("  cook: {} is in sight after {:.0f} s and {} taps\n", stop, played(), taps);
            return;
        }
        if (Time::Since(start) > Time::ToTicks(longest)) {
            fmt::print("  cook: still playing after {:.0f} s and {} taps\n", longest, taps);
            return;
        }
        const Time::Ticks now = Time::NowTicks();
        // Every tap is counted and paced alike, whatever chose it.
        const auto tapped = [&](std::string_view what) {
            if (!what.empty()) {
                fmt::print("  {:.1f} {}\n", played(), what);
            }
            ++taps;
            lastTap = now;
        };
        if (now - lastTap >= menuPace) {
            if (const std::optional<Vec2> button = MenuButton()) {
                driver.hands.Tap(*button);
                tapped("");
                continue;
            }
            if (const std::optional<TutorialFollower::Tap> line = TutorialFollower::LineToGoOnFrom()) {
                driver.hands.Tap(line->point);
                tapped(line->what);
                continue;
            }
            if (const std::optional<std::string> closed = CloseTheMenuInFront(driver)) {
                tapped(*closed);
                continue;
            }
        }
        if (secondsBetweenTaps > 0 && now - lastTap >= tapPace && restaurant->HasStarted()) {
            const std::optional<Move> move = cook.Choose();
            if (move && Tap(driver, *move)) {
                tapped(fmt::format("{} {}", move->why, move->target->Path()));
                continue;
            }
            // The tutorial holds every other tap back until its ringed object has been tapped.
            if (const std::optional<TutorialFollower::Tap> ringed = TutorialFollower::RingedObject()) {
                driver.hands.Tap(ringed->point);
                tapped(ringed->what);
                continue;
            }
        }
        driver.Step();
    }
}

const Command
    cook("cook [SECONDS_BETWEEN_TAPS] [LONGEST] [NAME]",
         "Play the level on the screen through taps, at most one every 0.5 s unless told (0 for none), until it "
         "ends, until NAME is in sight, or for at most LONGEST seconds (600)",
         CookLevel);

} // namespace
