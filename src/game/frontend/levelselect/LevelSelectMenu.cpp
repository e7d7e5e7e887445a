/*
 * Lays out one house's path, brings the right level into view and plays back what the last round
 * won. Setup finds the house, makes and fills the nodes, then starts two routines side by side:
 * one scrolls while the menu moves in, the other locks input, waits, and shows currency, star and
 * event currency in turn. Both work from the shared round info, whose awards are used up as they
 * are shown, so that reopening does not repeat them. The base node list is in path order;
 * house-wide level indexes count from 0, display numbers from 1.
 */
#include "game/frontend/levelselect/LevelSelectMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/events/recurring/RecurringEventFlyingReward.h"
#include "game/events/recurring/RecurringEvents.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/frontend/levelselect/LevelSelectFlyingStar.h"
#include "game/frontend/levelselect/LevelSelectNodeBonusLevel.h"
#include "game/frontend/levelselect/LevelSelectNodeCrate.h"
#include "game/frontend/levelselect/LevelSelectNodeLevel.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/levelselect/LevelSelectNodeTheme.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/SanctuaryPlayButton.h"
#include "game/sanctuary/pets/PetRescueMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

REGISTER_COMPONENT(LevelSelectMenu);

using PlannerMode = RestaurantRoundInfo::PlannerMode;
using PlayerData::Profile;

namespace {

// The most that one house holds.
constexpr std::size_t MaxNodes = 180;
// These sizes only reserve room in the node lists; nothing is cut off at them, and a longer house
// just makes the vectors grow.
constexpr std::size_t MaxLevelNodes = 120;
constexpr std::size_t MaxPetNodes = 40;
constexpr std::size_t MaxBonusLevelNodes = 4;
/// The bar hides one world unit above its place.
constexpr float CanvasUnitsPerWorldUnit = 100;

// Dereferences the instance directly, so the round info has to exist before the menu is shown.
RestaurantRoundInfo& Round() {
    return *RestaurantRoundInfo::Instance();
}

} // namespace

void LevelSelectMenu::Describe(Schema<LevelSelectMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("headerText", &LevelSelectMenu::_headerText);
    schema.Required("descriptionText", &LevelSelectMenu::_descriptionText);
    schema.Required("nodesRoot", &LevelSelectMenu::_nodesRoot);
    schema.Required("nodesScrollRect", &LevelSelectMenu::_nodesScrollRect);
    schema.Required("nodesContentPanel", &LevelSelectMenu::_nodesContentPanel);
    schema.Required("flyingStarRoot", &LevelSelectMenu::_flyingStarRoot);
    schema.Required("topUIRoot", &LevelSelectMenu::_topUIRoot);
    schema.Required("levelNodePrefab", &LevelSelectMenu::_levelNodePrefab);
    schema.Required("bonusLevelNodePrefab", &LevelSelectMenu::_bonusLevelNodePrefab);
    schema.Required("themeNodePrefab", &LevelSelectMenu::_themeNodePrefab);
    schema.Required("crateNodePrefab", &LevelSelectMenu::_crateNodePrefab);
    schema.Required("petNodePrefab", &LevelSelectMenu::_petNodePrefab);
    schema.Required("flyingStarPrefab", &LevelSelectMenu::_flyingStarPrefab);
    schema.Required("recurringEventFlyingItem", &LevelSelectMenu::_recurringEventFlyingItem);
}

void LevelSelectMenu::Show(bool /*suppressLetterPopup*/, bool lastCrate, std::string crateHouseId,
                           std::string crateName) {
    // Read here and captured by value, so the menu gets the house as it was at the call, even if
    // its setup runs later.
    const int houseNumber = Round().HouseNumber;
    Open([=](LevelSelectMenu& menu) { menu.Setup(houseNumber, lastCrate, crateHouseId, crateName); });
}

void LevelSelectMenu::ShowHouse(int houseNumber) {
    Open([=](LevelSelectMenu& menu) { menu.Setup(houseNumber, false, {}, {}); });
}

void LevelSelectMenu::Setup(int houseNumber, bool lastCrate, const std::string& crateHouseId,
                            const std::string& crateName) {
    // In the panel's own space, which the menu's move-in carries along with the bar.
    Object& topBar = *_topUIRoot;
    _topUIVisibilityTweener.Kill();
    // The resting place is read on the first setup only. On a later one the bar may be hidden or
    // halfway, and reading it then would push it up each time: a bar resting at y 0 hides at 100,
    // and measured there it would next hide at 200.
    if (!_topUIPlaced) {
        _topUIVisiblePos = topBar.LocalPosition();
        _topUIHiddenPos = _topUIVisiblePos + Vec3(0, CanvasUnitsPerWorldUnit, 0);
        _topUIPlaced = true;
    }
    topBar.SetLocalPosition(_topUIHiddenPos);
    _topUIVisibilityTweener = Tween::MoveLocal(topBar, _topUIVisiblePos, TopBarSeconds).SetEase(Ease::InOutSine);

    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<Profile> profile = Profile::Instance();
    _houseConfig = config ? config->GetHouse(houseNumber) : nullptr;
    _houseData = _houseConfig && profile ? profile->GetHouse(_houseConfig->Name) : nullptr;
    // Null when the configuration, the house, the profile or its record is missing. Leaving here
    // keeps the routines below, which dereference both pointers, from starting.
    if (!_houseData) {
        return;
    }
    // Only the name follows the house on show. The round's HouseNumber stays as it was, and
    // RoundLevelIndex compares it to tell whether the round was played here.
    Round().CurrentHouse = _houseConfig->Name;
    _headerText->SetText(Utils::Localize(_houseConfig->Name + "_Name"));
    _descriptionText->SetText(Utils::Localize(_houseConfig->Name + "_Desc"));
    CreateNodes();
    // Runs after every node has had its own Setup, so a node's Setup cannot rely on the house
    // pointers that Init provides.
    for (const Ref<LevelSelectNodeBase>& node : _baseNodes) {
        node->Init(*_houseConfig, *_houseData);
    }
    // The handle is stored before the warp starts, because the warp can lead to StartReplay, which
    // stops the opening sequence through it.
    _openingSequence = StartRoutine(CoMenuOpenedSequence());
    StartRoutine(CoWarpToCurrentLevel());
    if (lastCrate && SanctuaryEvents::CrateTutorialEvent.HasSubscribers()) {
        SanctuaryEvents::CrateTutorial(crateHouseId, crateName);
    }
}

// Makes a node under the nodes' root and appends it to the base list, so the order of calls is the
// order of the path that GetNextMilestoneNode searches. A template without the wanted component
// throws.
template <class Node>
Ref<Node> LevelSelectMenu::CreateNode(const Template& prefab, std::string name) {
    const Ref<Node> node = prefab.Instantiate<Node>(*_nodesRoot);
    if (!node) {
        throw std::runtime_error(fmt::format("the template of \"{}\" has no node of its kind", name));
    }
    // The name is moved only now, as the error message above still needs it.
    node->GetObject().SetName(std::move(name));
    _baseNodes.push_back(node);
    return node;
}

void LevelSelectMenu::CreateNodes() {
    // Opened again while open, it lays the path out afresh.
    for (const Ref<LevelSelectNodeBase>& node : std::exchange(_baseNodes, {})) {
        if (node) {
            node->GetObject().Destroy();
        }
    }
    _levelNodes.clear();
    _petNodes.clear();
    _bonusLevelNodes.clear();
    _baseNodes.reserve(MaxNodes);
    _levelNodes.reserve(MaxLevelNodes);
    _petNodes.reserve(MaxPetNodes);
    _bonusLevelNodes.reserve(MaxBonusLevelNodes);

    const GameConfig::House& house = *_houseConfig;
    const GameConfig::BonusLevels& bonusLevels = ConfigPlugin::Current()->BonusLevels;
    const PlayerData::PetData* nextPet = _houseData->GetNextPetToBeRescued();
    // Runs on across restaurants instead of restarting: with 3 and then 2 levels, the second
    // restaurant's levels are 4 and 5. A level's index in the level list is this number less one.
    int displayNum = 1;
    for (int restaurant = 0; restaurant < static_cast<int>(house.Restaurants.size()); ++restaurant) {
        const GameConfig::Restaurant& theme = house.Restaurants[restaurant];
        CreateNode<LevelSelectNodeTheme>(_themeNodePrefab, "Theme - " + theme.Theme)->Setup(theme.Theme);
        for (int level = 0; level < theme.GetNumLevels(); ++level, ++displayNum) {
            const Ref<LevelSelectNodeLevel> levelNode =
                CreateNode<LevelSelectNodeLevel>(_levelNodePrefab, fmt::format("Level {0}", displayNum));
            levelNode->Setup(restaurant, level, displayNum);
            _levelNodes.push_back(levelNode);
            // A negative result means that no bonus level follows this level.
            const int bonusLevel = bonusLevels.GetBonusLevel(house.Name, displayNum);
            if (bonusLevel >= 0 && bonusLevels.Enabled) {
                const Ref<LevelSelectNodeBonusLevel> bonus = CreateNode<LevelSelectNodeBonusLevel>(
                    _bonusLevelNodePrefab, fmt::format("Bonus Level {0}", displayNum));
                bonus->Setup(bonusLevel, displayNum, house.HouseNum, restaurant, *_houseData);
                _bonusLevelNodes.push_back(bonus);
            }
            // However many crates share this location, they get one node. Locations are compared
            // with the display number, which counts from 1.
            if (std::ranges::any_of(house.Crates(),
                                    [&](const GameConfig::Crate& crate) { return crate.Location == displayNum; })) {
                CreateNode<LevelSelectNodeCrate>(_crateNodePrefab, fmt::format("Crate - {0}", displayNum))
                    ->Setup(displayNum);
            }
            if (const GameConfig::Pet* pet = house.GetPetForNumStars(displayNum)) {
                const Ref<LevelSelectNodePet> petNode =
                    CreateNode<LevelSelectNodePet>(_petNodePrefab, fmt::format("Pet - {0}", displayNum));
                // The flag is true for the one pet that is next to be rescued, and false for all
                // pets when none is left.
                petNode->Setup(displayNum, nextPet && nextPet->Id == pet->Id);
                _petNodes.push_back(petNode);
            }
        }
    }
}

// Callers pass a RoundLevelIndex result straight in: its -1 for another house comes out as null
// here, as does 5 in a house of 5 levels.
Ref<LevelSelectNodeLevel> LevelSelectMenu::LevelNode(int houseLevelIndex) const {
    return houseLevelIndex >= 0 && houseLevelIndex < static_cast<int>(_levelNodes.size()) ? _levelNodes[houseLevelIndex]
                                                                                          : nullptr;
}

int LevelSelectMenu::RoundLevelIndex() const {
    const RestaurantRoundInfo& round = Round();
    if (round.HouseNumber != _houseConfig->HouseNum) {
        return -1;
    }
    return _houseConfig->GetHouseLevelNum(round.RestaurantNumber, round.LevelNum);
}

// Picks the level to scroll to, and in replay mode also starts the level, so it is not a plain
// query. A round that won currency counts as a wish to see its level: with an award of 50 in
// normal mode the round's level is chosen, with 0 the last unlocked one.
int LevelSelectMenu::WarpTargetIndex() {
    const RestaurantRoundInfo& round = Round();
    bool toRound = round.CurrencyAward > 0;
    switch (round.PlannerAction) {
    case PlannerMode::Replay:
        StartReplay();
        toRound = true;
        break;
    case PlannerMode::ScrollToRoundInfo: toRound = true; break;
    case PlannerMode::Normal: break;
    }
    // A round in another house says nothing about where to look in this one.
    const int roundLevel = RoundLevelIndex();
    return toRound && round.HouseNumber == _houseConfig->HouseNum ? roundLevel : _houseData->GetLastLevelUnlocked();
}

void LevelSelectMenu::StartReplay() {
    const Ref<Profile> profile = Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    // Past the last configured level there is nothing to replay, and the menu simply stays open.
    if (!profile || !config || profile->LevelIndex() >= config->GetNumLevels()) {
        return;
    }
    if (profile->AllowedToPlay()) {
        // A change of state closes no menu, so this one goes first, and takes its lock with it.
        Round().PlannerAction = PlannerMode::Normal;
        Hide();
        // Once stopped, the sequence never reaches its own unlock, so the unlock below stands in
        // for it. Without the stop, the lock could be released twice.
        _openingSequence.Stop();
        LockInput(false);
    }
    SanctuaryPlayButton::StartCurrentLevel();
}

void LevelSelectMenu::ScrollToNode(const LevelSelectNodeLevel& node) {
    // Measured in the view, which does not move with what it scrolls.
    Object& content = *_nodesContentPanel;
    const Object& view = *_nodesScrollRect->Viewport();
    const float nodeY = view.ToLocal(Vec2(node.GetObject().Position())).y;
    // With the view's top at y 400 the node should rest at 50. A node now at -200 moves the
    // content up by 250, and a second call then moves it by 0, so repeating the call is harmless.
    const float restingY = view.LocalRect().max.y - WarpOffset;
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, restingY - nodeY));
    // A jump of the content is no fling.
    _nodesScrollRect->StopMovement();
}

// The target is chosen once, but the scroll is measured anew each frame until the menu is fully
// in, which corrects for content that shifts meanwhile. If the menu is already in, nothing
// scrolls.
Routine LevelSelectMenu::CoWarpToCurrentLevel() {
    const int target = WarpTargetIndex();
    const Ref<LevelSelectNodeLevel> node = LevelNode(target);
    if (!node) {
        Log::Error("Got told to warp to a level that doesn't exist: {0}", target);
        co_return;
    }
    while (!IsFullyIn()) {
        ScrollToNode(*node);
        co_await NextFrame();
    }
    // Used up here, so the next opening does not scroll to the round or replay it again.
    Round().PlannerAction = PlannerMode::Normal;
}

void LevelSelectMenu::LockInput(bool locked) {
    if (const Ref<InputLocker> locker = InputLocker::Instance()) {
        locked ? locker->Lock() : locker->Unlock();
    }
}

// Holds the input lock from its first step to its last. Any new way out of this routine has to
// release the lock too, as StartReplay does when it stops it.
Routine LevelSelectMenu::CoMenuOpenedSequence() {
    LockInput(true);
    RestaurantRoundInfo& round = Round();
    co_await EndOfFrame();
    Ref<LevelSelectNodeLevel> source;
    Ref<LevelSelectNodeBase> target;
    // The ticket stands for a star still to be shown. Its target is prepared before the wait
    // below, so it has its look from before the star by the time the menu is in full view.
    if (round.Ticket) {
        source = LevelNode(RoundLevelIndex());
        target = source ? GetNextMilestoneNode(*source) : nullptr;
        if (target) {
            target->PrepareForStar();
        }
    }
    co_await While([this] { return LoadingScreen::IsUp() || !IsFullyIn(); });
    if (round.CurrencyAward > 0) {
        co_await CoAnimateCurrencyAwarded();
    }
    // Runs without a target as well: no star flies then, but the ticket is still cleared.
    if (round.Ticket && source) {
        co_await CoAnimateStarAwarded(source, target);
    }
    if (RecurringEvents::ActiveEvent() && !RecurringEvents::IsActiveEventCompleted() &&
        (round.CurrencyAward > 0 || round.RecurringEventCurrencyGain > 0)) {
        co_await DoReccuringEventSpill();
    }
    LockInput(false);
}

// On a path of theme, level 1, level 2, crate, level 3, both levels 1 and 2 lead to the crate and
// level 3 to null. A start that is not in the list also gives null, since the second search then
// begins at the end.
Ref<LevelSelectNodeBase> LevelSelectMenu::GetNextMilestoneNode(const LevelSelectNodeBase& start) const {
    const auto from =
        std::ranges::find_if(_baseNodes, [&](const Ref<LevelSelectNodeBase>& node) { return node.Get() == &start; });
    const auto found = std::find_if(from, _baseNodes.end(), [](const Ref<LevelSelectNodeBase>& node) {
        const LevelSelectNodeBase::LevelSelectNodeType type = node->NodeType();
        return type == LevelSelectNodeBase::LevelSelectNodeType::Crate ||
               type == LevelSelectNodeBase::LevelSelectNodeType::Theme;
    });
    return found == _baseNodes.end() ? nullptr : *found;
}

Routine LevelSelectMenu::CoAnimateCurrencyAwarded() {
    RestaurantRoundInfo& round = Round();
    const Ref<LevelSelectNodeLevel> node = LevelNode(RoundLevelIndex());
    const Ref<Camera> camera = Camera::Main();
    if (node && camera) {
        SanctuaryEvents::AwardCurrency(round.CurrentHouse, node->GetObject(), *camera);
    }
    // The award is started but not awaited, so this fixed pause gives it time to be seen. It
    // passes, and the award is cleared, even when there was no node or camera to show it with.
    co_await Seconds(CurrencyAwardSeconds);
    round.CurrencyAward = 0;
}

void LevelSelectMenu::DeliverStarToNode(LevelSelectNodeLevel& source, Ref<LevelSelectNodeBase> target) {
    if (!target) {
        Log::Warning("No more unlocked nodes for this house");
        return;
    }
    _starInstance = _flyingStarPrefab.Instantiate(*_flyingStarRoot);
    // Placed on the level before Setup, which is told only where the flight ends.
    _starInstance->SetPosition(source.GetObject().Position());
    _starInstance->GetComponent<LevelSelectFlyingStar>()->Setup(target->GetObject().Position());
    SoundPicker::PlaySound(Sounds::StarCollect);
}

Routine LevelSelectMenu::CoAnimateStarAwarded(Ref<LevelSelectNodeLevel> source, Ref<LevelSelectNodeBase> target) {
    source->SetStarVisibility(false);
    DeliverStarToNode(*source, target);
    // The reference turns false once the star has landed and destroyed its object. Without a
    // target no star was made, and the wait ends at once.
    co_await While([this] { return bool(_starInstance); });
    if (target) {
        target->ReceiveStar();
    }
    Round().Ticket = false;
    co_await Seconds(AfterStarSeconds);
}

Routine LevelSelectMenu::CoAnimateMultipleNodesUnlocking(int firstLevelIndex, int count) {
    for (int i = 0; i < count; ++i) {
        if (const Ref<LevelSelectNodeLevel> node = LevelNode(firstLevelIndex + i)) {
            node->StartRoutine(node->ShowFirstAppearanceOnMap(FirstUnlockDelay + UnlockStagger * float(i)));
        }
    }
    co_await Seconds(AfterUnlockSeconds);
}

Routine LevelSelectMenu::DoReccuringEventSpill() {
    RestaurantRoundInfo& round = Round();
    const Ref<LevelSelectNodeLevel> node = LevelNode(RoundLevelIndex());
    const Ref<Object> button = Scenes::Find(RecurringEventButtonName);
    if (!node || !button) {
        co_return;
    }
    // Shared with the answer, which may come after this routine has ended.
    const auto icon = std::make_shared<std::optional<Asset<Sprite>>>();
    RecurringEvents::GetCurrencyIcon({this, [icon](Asset<Sprite> answer) { *icon = std::move(answer); }});
    co_await Until([icon] { return icon->has_value(); });

    const Ref<Object> nodeIcon = node->EventCurrencyIcon();
    // Remembered so that the node's icon, hidden while the pieces fly, comes back only if it was
    // showing before.
    const bool iconShown = nodeIcon && nodeIcon->IsActive();
    if (nodeIcon) {
        nodeIcon->SetActive(false);
    }
    while (round.RecurringEventCurrencyGain > 0) {
        const Ref<Object> piece = _recurringEventFlyingItem.Instantiate(GetObject());
        // Counted down piece by piece, so an interrupted spill leaves just the rest to show. A
        // gain of 3 takes about 3 s, two half-second steps for each piece.
        --round.RecurringEventCurrencyGain;
        const Vec3 start = node->GetObject().Position() + Vec3(SpillOffsetX, 0, 0);
        const Vec3 end = button->Position();
        piece->SetPosition(start);
        const Ref<RecurringEventFlyingReward> reward = piece->GetComponent<RecurringEventFlyingReward>();
        // The flight time comes from the distance, which keeps the speed even: 11 units at 22 a
        // second take 0.5 s.
        reward->SetUp(**icon, end.x, end.y, glm::distance(Vec2(start), Vec2(end)) / SpillSpeed,
                      {piece.Get(), [piece] { piece->Destroy(); }});
        Tween::PunchScale(*piece, Vec2(1), SpillPunchSeconds, 10, 1);
        co_await Seconds(SpillStepSeconds);
        // Checked again because the piece may have been destroyed during the pause.
        if (reward) {
            reward->Fly();
        }
        co_await Seconds(SpillStepSeconds);
    }
    if (nodeIcon) {
        nodeIcon->SetActive(iconShown);
    }
    co_await Seconds(AfterSpillSeconds);
    co_await DoRecurringEventAward();
}

Routine LevelSelectMenu::DoRecurringEventAward() {
    if (RecurringEvents::HasEarnedButUnredeemedPrizes()) {
        // The prompt needs the player's taps. The lock is taken again afterwards so that the
        // opening sequence's final unlock still has one to release.
        LockInput(false);
        co_await RecurringEvents::DoPromptRedeemableReward();
        LockInput(true);
    }
}

Routine LevelSelectMenu::CoRescuePet(Ref<LevelSelectNodePet> node) {
    // Shared with the callback, so the flag stays valid even if the answer comes after this
    // routine has ended.
    const auto rescued = std::make_shared<bool>(false);
    node->RescuePet({this, [rescued] { *rescued = true; }});
    co_await Until([rescued] { return *rescued; });
    LockInput(false);

    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    const GameConfig::Pet* pet = node->PetConfig();
    if (narration && pet) {
        narration->SetupNarration(narration->DefaultDialog());
        narration->DoNarrativeQueue(
            NarrativeManager::MakeLocalizedListFromItem({.Key = pet->Narration}, LocalizationManager::NarrationTable));
    }
    // Passes at once when there is no narration manager.
    co_await Until([narration] { return !narration || !narration->InProgress(); });

    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const Ref<Habitat> habitat = sanctuary && pet ? sanctuary->GetHabitat(_houseConfig->Name) : nullptr;
    // A habitat is looked up only when the pet's configuration exists, so the pet can be read
    // without another check once a sanctuary pet is found.
    if (const Ref<SanctuaryPet> sanctuaryPet = habitat ? habitat->GetPetForNumStars(node->LocationNum()) : nullptr) {
        PetRescueMenu::Show(_houseConfig->HouseNum, pet->Id, sanctuaryPet->PopupPetRescuePrefab(), {this, [] {}});
    }
    TrappedPetPopup::Hide();
    Hide();
}

void LevelSelectMenu::OnBackPressed() {
    Hide();
    // Turns the bar's tween round toward the hidden place, so it slides away while the menu
    // closes. Setup must have run first, as it sets that place.
    _topUIVisibilityTweener.Retarget(_topUIHiddenPos).Restart();
}

void LevelSelectMenu::AnimMoveOutHandler() {
    SanctuaryEvents::LevelSelectMenuClosed();
    _topUIVisibilityTweener.Kill();
    MenuBase::AnimMoveOutHandler();
}

// Covers a menu destroyed without its move-out, so that no tween goes on driving the bar.
void LevelSelectMenu::OnDestroy() {
    _topUIVisibilityTweener.Kill();
}
