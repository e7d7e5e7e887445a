/*
 * Runs the title screen from the creation of the plug-ins to the switch to the first game state.
 * OnStart subscribes to the plug-in manager's events; once the plug-ins exist, their references
 * are fetched and their login events lead back here to show or hide buttons. Once they have all
 * started, a routine plays the menu's animation, picks the first state and switches to it. The
 * choice also writes to the round context and the profile, which the next state's scene may depend
 * on. Two flags, for a login and for Play, keep the buttons from overlapping.
 */
#include "game/foundation/title/MainMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/foundation/states/VideoPlayerIntroState.h"
#include "game/foundation/states/WorldMapState.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/title/MainMenuButtons.h"
#include "game/frontend/options/LanguagesMenu.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/services/backend/PlayFabPlugin.h"

using GameState::GameStateManager;
using PlayerData::Profile;

REGISTER_COMPONENT(MainMenu);

namespace {

constexpr std::string_view FirstTutorial = "basicGameplay";
constexpr std::string_view AutoSpendStarsPreference = "AutoSpendStars";
constexpr float SecondsBeforeLeaving = 2;

} // namespace

void MainMenu::Describe(Schema<MainMenu>& schema) {
    schema.Required("loadingRoot", &MainMenu::_loadingRoot);
    schema.Required("menuRoot", &MainMenu::_menuRoot);
    schema.Required("loadingBar", &MainMenu::_loadingBar);
    schema.Required("loadingText", &MainMenu::_loadingText);
    schema.Required("mainMenuButtons", &MainMenu::_mainMenuButtons);
    schema.Required("menuCanvas", &MainMenu::_menuCanvas);
    schema.Required("menuAnimator", &MainMenu::_menuAnimator);
    schema.Required("facebookLoginButton", &MainMenu::_facebookLoginButton);
    schema.Required("appleLoginButton", &MainMenu::_appleLoginButton);
    schema.Handler("PlayButtonHandler", &MainMenu::PlayButtonHandler);
    schema.Handler("FacebookLogInButtonHandler", &MainMenu::FacebookLogInButtonHandler);
    schema.Handler("AppleLogInButtonHandler", &MainMenu::AppleLogInButtonHandler);
    schema.Handler("OptionsButtonHandler", &MainMenu::OptionsButtonHandler);
    schema.Handler("LanguageButtonHandler", &MainMenu::LanguageButtonHandler);
}

void MainMenu::OnStart() {
    _loadingRoot->SetActive(true);
    _menuRoot->SetActive(false);
    const Ref<PluginManager> plugins = PluginManager::Instance();
    // Both subscriptions come before CreatePlugins, so that an event raised during creation is not
    // missed.
    plugins->AllPluginsCreatedEvent.Subscribe(this, &MainMenu::HandleAllPluginsCreatedEvent);
    plugins->AllPluginsInittedEvent.Subscribe(this, &MainMenu::HandleAllPluginsInittedEvent);
    PluginManager::CreatePlugins();
}

void MainMenu::OnUpdate() {
    _loadingBar->SetFillAmount(PluginManager::Progress());
    if (_loadingText->Text() != PluginManager::Status()) {
        _loadingText->SetText(PluginManager::Status());
    }
}

void MainMenu::HandleAllPluginsCreatedEvent() {
    GetPluginReferences();
}

// Each reference is fetched only while it is still null, so a second call neither replaces a
// plug-in nor subscribes to its event twice. A plug-in that cannot be found stays null, and its
// users test for that.
void MainMenu::GetPluginReferences() {
    if (!_configPlugin) {
        _configPlugin = PluginManager::GetPlugin<ConfigPlugin>();
    }
    if (!_facebookPlugin && (_facebookPlugin = PluginManager::GetPlugin<FacebookPlugin>())) {
        _facebookPlugin->LoginResultEvent.Subscribe(this, &MainMenu::HandleFacebookLoginResultEvent);
    }
    if (!_appleSignInPlugin && (_appleSignInPlugin = PluginManager::GetPlugin<AppleSignInPlugin>())) {
        _appleSignInPlugin->LoginResultEvent.Subscribe(this, &MainMenu::HandleAppleLoginResultEvent);
    }
    if (!_playFabPlugin && (_playFabPlugin = PluginManager::GetPlugin<PlayFabPlugin>())) {
        _playFabPlugin->ShowLoginOptionsEvent.Subscribe(this, &MainMenu::HandleShowLoginOptionsEvent);
    }
}

void MainMenu::HandleShowLoginOptionsEvent() {
    _loadingRoot->SetActive(false);
    _menuRoot->SetActive(true);
    // The login buttons are settled before Show, because Show animates only those children that
    // are active at that moment.
    SetUpFacebookButton();
    SetUpAppleButton();
    _mainMenuButtons->Show();
}

// Decides in three steps: the config can hide the button for this player, a Facebook session of
// another account is ended and the button offered, and otherwise the plug-in decides. The config's
// rule applies only when both the config and the PlayFab plug-in are there.
void MainMenu::SetUpFacebookButton() {
    if (_configPlugin && _playFabPlugin &&
        !_configPlugin->FBLoginAllower().IsFacebookLoginEnabled(_playFabPlugin->InitialPlayFabId())) {
        _facebookLoginButton->SetActive(false);
        return;
    }
    if (_facebookPlugin && _facebookPlugin->IsLoggedIn()) {
        const auto& login = _playFabPlugin ? _playFabPlugin->InitialLoginResult() : std::nullopt;
        const auto& account = login ? login->InfoResultPayload.AccountInfo : std::nullopt;
        // A missing login result or missing Facebook details also count as a different account, so
        // the Facebook session is then logged out too.
        const bool isThisAccount =
            account && account->FacebookInfo && account->FacebookInfo->FacebookId == _facebookPlugin->UserId();
        if (!isThisAccount) {
            _facebookPlugin->LogOut();
            _facebookLoginButton->SetActive(true);
            return;
        }
    }
    _facebookLoginButton->SetActive(_facebookPlugin && _facebookPlugin->ShouldLoginButtonBeAvailable());
}

void MainMenu::SetUpAppleButton() {
    // Where the device cannot sign in, the button would lead nowhere.
    if (!_appleSignInPlugin || !_appleSignInPlugin->IsAvailable()) {
        _appleLoginButton->SetActive(false);
        return;
    }
    // The button shows unless the device is already authorized. If it is, then without an identity
    // token the button shows only while the account has no Apple subject id, so an account that is
    // already linked hides it. With a token, it shows only if there is an initial login result.
    bool show = true;
    if (_appleSignInPlugin->LoginStatus() == AppleSignInPlugin::LoginStatusType::Authorized) {
        const auto& login = _playFabPlugin ? _playFabPlugin->InitialLoginResult() : std::nullopt;
        if (_appleSignInPlugin->IdentityToken().empty()) {
            const auto& account = login ? login->InfoResultPayload.AccountInfo : std::nullopt;
            show = !account || !account->AppleAccountInfo || account->AppleAccountInfo->AppleSubjectId.empty();
        } else {
            show = login.has_value();
        }
    }
    _appleLoginButton->SetActive(show);
}

void MainMenu::PlayButtonHandler() {
    if (IsBusy()) {
        return;
    }
    // Nothing in this class clears the flag, so after the first tap on Play all the menu's buttons
    // stay without effect.
    _isPlaying = true;
    if (_playFabPlugin) {
        _playFabPlugin->Login();
    }
    // The loading view returns at once, but the menu root stays active until the buttons have
    // shrunk, since switching it off now would cut their animation short.
    _loadingRoot->SetActive(true);
    _mainMenuButtons->Hide({this, [this] { _menuRoot->SetActive(false); }});
}

void MainMenu::FacebookLogInButtonHandler() {
    if (IsBusy() || !_playFabPlugin) {
        return;
    }
    // Set before the call, so that a second tap is ignored while the login runs. EndLogin clears
    // it when the result arrives.
    _isLoggingIn = true;
    _playFabPlugin->HandleLoginWithFacebookButton({this, [this](FacebookPlugin::LoginHandlerResult result) {
                                                       EndLogin(*_facebookLoginButton, *_appleLoginButton,
                                                                result == FacebookPlugin::LoginHandlerResult::Failure);
                                                   }});
}

void MainMenu::AppleLogInButtonHandler() {
    if (IsBusy() || !_playFabPlugin) {
        return;
    }
    _isLoggingIn = true;
    _playFabPlugin->HandleLoginWithAppleButton({this, [this](AppleSignInPlugin::LoginHandlerResult result) {
                                                    EndLogin(*_appleLoginButton, *_facebookLoginButton,
                                                             result == AppleSignInPlugin::LoginHandlerResult::Failure);
                                                }});
}

void MainMenu::EndLogin(Object& tried, Object& other, bool failed) {
    _isLoggingIn = false;
    // Any result other than Failure arrives here as false and hides both buttons.
    tried.SetActive(failed);
    if (!failed) {
        other.SetActive(false);
    }
}

void MainMenu::OptionsButtonHandler() {
    if (!IsBusy()) {
        OptionsMenu::Show();
    }
}

void MainMenu::LanguageButtonHandler() {
    if (!IsBusy()) {
        LanguagesMenu::Show();
    }
}

void MainMenu::HandleFacebookLoginResultEvent(bool success, const std::string&) {
    // This event concerns only the Facebook button and leaves the busy flag alone; EndLogin
    // handles the end of a login begun from this menu.
    _facebookLoginButton->SetActive(!success);
}

void MainMenu::HandleAppleLoginResultEvent(bool success, const std::string&, const std::string&) {
    _appleLoginButton->SetActive(!success);
}

void MainMenu::HandleAllPluginsInittedEvent() {
    StartRoutine(WaitForMenuTransition());
}

bool MainMenu::ShouldShowNewHouseUnlockedNarration() {
    const Ref<Profile> profile = Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!profile || !config || !profile->NewHouseAdded) {
        return false;
    }
    // The last house is the newest, so the one before it is at the count less two: with five
    // houses, counted from zero, that is house 3.
    const PlayerData::HouseData* house = profile->GetHouse(CountOf(config->Houses) - 2);
    return house && house->IsHouseComplete();
}

Routine MainMenu::WaitForMenuTransition() {
    // ChooseFirstState dereferences the round context, so one must exist by now. One that is
    // already there is kept, with its house and level.
    if (!RestaurantRoundInfo::Instance()) {
        RestaurantRoundInfo& round = RestaurantRoundInfo::Create();
        round.CurrentHouse = "FirstHouse";
        round.SetRoundInfo(0);
    }
    _menuCanvas->SetMode(Canvas::Mode::World);
    _menuAnimator->SetTrigger("Play");

    // Chosen before the wait, so the round context is already filled in when the switch asks the
    // new state for its scene.
    const std::string choice = ChooseFirstState();
    co_await Seconds(SecondsBeforeLeaving);
    SwitchToFirstState(choice);

    if (TimeManager::IsNotNull()) {
        // From here TimeManager reacts to focus changes, and those who listen to OnInitialized are
        // told.
        TimeManager::Instance()->StartWatching();
    }
}

std::string MainMenu::ChooseFirstState() {
    const Ref<Profile> save = Profile::Instance();
    // A finished tutorial is not enough: a player still at level index 0 starts over as well, and
    // so does one without a profile.
    if (!save || !save->IsTutorialComplete(FirstTutorial) || save->LevelIndex() == 0) {
        if (save) {
            save->NewHouseAdded = false;
            // Without this, a player who finished the tutorial but is still at level index 0 would
            // count as having done it, and it would not be due again.
            save->RemoveCompleteTutorial(std::string(FirstTutorial));
        }
        return "videoNormal";
    }
    Profile& profile = *save;
    // The config must be loaded by this point. The routine calls this only after every plug-in has
    // started.
    const GameConfig::Config& config = *ConfigPlugin::Current();
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    if (ShouldShowNewHouseUnlockedNarration()) {
        if (const GameConfig::House* house = config.GetHouse(CountOf(config.Houses) - 2)) {
            // SanctuaryState picks its scene by the round's house, so this opens the sanctuary of
            // the house just finished, not of the new one.
            round.CurrentHouse = house->Name;
            profile.CurrentHouseIndex = house->HouseNum;
        }
        return "sanctuaryNormal";
    }
    int levelIndex = profile.LevelIndex();
    const auto level = Utilities::LevelInfo::Parse(config.GetLevel(levelIndex));
    const PlayerData::RestaurantData* restaurant = level ? level->ProfileRestaurant() : nullptr;
    if (!restaurant || restaurant->State != PlayerData::RestaurantData::RestaurantState::Available) {
        // The player's next level may lie in a restaurant that is not available yet, or may not
        // exist. The round then takes the level before: index 12 becomes 11. Index 0 has already
        // been sent to the intro, so stepping back from 1 gives 0.
        levelIndex -= 1;
    }
    round.SetRoundInfo(levelIndex);
    return "worldHeli";
}

void MainMenu::SwitchToFirstState(std::string_view choice) {
    GameStateManager& states = *GameStateManager::Instance();
    using enum LoadingModeType;
    if (choice == "sanctuaryHeli") {
        states.SwitchStateTo<SanctuaryState>(Helicopter);
    } else if (choice == "sanctuaryNormal") {
        states.SwitchStateTo<SanctuaryState>(Normal);
    } else if (choice == "videoHeli") {
        states.SwitchStateTo<VideoPlayerIntroState>(Helicopter);
    } else if (choice == "videoNormal") {
        // A player who starts with the intro also starts with this preference switched off.
        Preferences::SetInt(AutoSpendStarsPreference, 0);
        states.SwitchStateTo<VideoPlayerIntroState>(Normal);
    } else if (choice == "worldNormal") {
        states.SwitchStateTo<WorldMapState>(Normal);
    } else if (GameConfig::Config::UseWorldMap()) {
        states.SwitchStateTo<WorldMapState>(Helicopter);
    } else {
        states.SwitchStateTo<SanctuaryState>(Helicopter);
    }
}
