/*
 * Runs the options menu: sound, accounts, support mail, decorations, customers and the debug
 * tools. Show opens it and Init fills each part from the preferences, the profile and the plugins;
 * after that the handlers named in Describe react to the controls. The flag _allowInput ties them
 * together: it is off while Init sets the sound controls and while an account request is under
 * way, and the handlers that test it then do nothing. Sound changes reach the mixer at once, but
 * they are stored, like the chosen customers, only when the menu is closed by OK or Back.
 */
#include "game/frontend/options/OptionsMenu.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "game/ads/MediationDebugger.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/VolumeManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/frontend/account/AccountDeletionChoicePopup.h"
#include "game/frontend/account/PrivacyPolicy.h"
#include "game/frontend/account/iOSSettingsBindings.h"
#include "game/frontend/options/CustomerSettingsButton.h"
#include "game/frontend/options/DecorationSettingsButton.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/FacebookPlugin.h"
#include "game/store/iap/IAPStore.h"
#include "providers/settings/Settings.h"

#include <openssl/evp.h>

using GameState::GameStateManager;
using PlayerData::Profile;

REGISTER_COMPONENT(OptionsMenu);

namespace {

constexpr float FullVolume = 1;
constexpr float NormalSpeed = 1;
constexpr float FastSpeed = 5;
constexpr int ResetAlertWidth = 600;
constexpr std::string_view PlatformTag = "R-GPlay";
constexpr std::string_view NoPlayerId = "N/A";
/// Enough of the digest to tell one device from another.
constexpr std::size_t DeviceReferenceLength = 16;

bool SoundIsOn(std::string_view key) {
    // A key that was never stored reads as 1, so sound and music are on until the player turns
    // them off.
    return Preferences::GetInt(key, 1) != 0;
}

// Null while there is no volume manager, so the handlers test it before each use.
Ref<VolumeManager> Volumes() {
    return VolumeManager::Instance();
}

bool CheatsAllowed() {
    const Ref<Profile> profile = Profile::Instance();
    // Without a profile there are no cheats. A true answer therefore also tells the caller that
    // the profile exists.
    return profile && profile->AllowCheats();
}

std::string VersionString() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->VersionString() : "";
}

int VersionBundle() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->VersionBundle() : 0;
}

/// The device's id logs the player in, so the mail carries a digest of it: support can tell devices apart by it, and
/// nobody who reads the mail can sign in as the player.
std::string DeviceReference() {
    const std::string id = Device::UniqueId();
    // EVP_MAX_MD_SIZE has room for the digest of any algorithm in the library; the call writes the
    // true length, 32 bytes for SHA-256.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. On failure the mail says "N/A" and never falls back to the
    // plain id.
    if (EVP_Digest(id.data(), id.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return std::string(NoPlayerId);
    }
    const std::string hex = Strings::ToHex({reinterpret_cast<const char*>(digest), length});
    // The 32 bytes make 64 hex digits, of which the first 16 are kept, that is 8 bytes of the
    // digest.
    return hex.substr(0, DeviceReferenceLength);
}

} // namespace

void OptionsMenu::Describe(Schema<OptionsMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("userIdText", &OptionsMenu::_userIdText);
    schema.Required("playSFX", &OptionsMenu::_playSFX);
    schema.Required("playMusic", &OptionsMenu::_playMusic);
    schema.Required("sfxVolume", &OptionsMenu::_sfxVolume);
    schema.Required("musicVolume", &OptionsMenu::_musicVolume);
    schema.Required("transactionRestore", &OptionsMenu::_transactionRestore);
    schema.Required("deleteAccountButton", &OptionsMenu::_deleteAccountButton);
    schema.Required("facebookLoginButton", &OptionsMenu::_facebookLoginButton);
    schema.Required("facebookLogoutButton", &OptionsMenu::_facebookLogoutButton);
    schema.Required("appleLoginButton", &OptionsMenu::_appleLoginButton);
    schema.Required("appleOptOutButton", &OptionsMenu::_appleOptOutButton);
    schema.Required("appleOptOutText", &OptionsMenu::_appleOptOutText);
    schema.Required("cheatTab", &OptionsMenu::_cheatTab);
    schema.Required("cheatRoot", &OptionsMenu::_cheatRoot);
    schema.Required("currencyCheatInputField", &OptionsMenu::_currencyCheatInputField);
    schema.Required("levelCheatInputField", &OptionsMenu::_levelCheatInputField);
    schema.Required("autoSpendStarsToggle", &OptionsMenu::_autoSpendStarsToggle);
    // This button may be absent; InitCheatTab tests for it before use.
    schema.Field("mediationDebugButton", &OptionsMenu::_mediationDebugButton);
    schema.Field("customerButtons", &OptionsMenu::_customerButtons);
    schema.Field("decorationButtons", &OptionsMenu::_decorationButtons);
    schema.Field("customerParent", &OptionsMenu::_customerParent);
    schema.Required("decorationParent", &OptionsMenu::_decorationParent);
    schema.Required("noCustomerText", &OptionsMenu::_noCustomerText);
    schema.Required("noDecorationText", &OptionsMenu::_noDecorationText);

    schema.Handler("HandleSFXToggle", &OptionsMenu::HandleSFXToggle);
    schema.Handler("HandleSFXVolumeSlider", &OptionsMenu::HandleSFXVolumeSlider);
    schema.Handler("HandleMusicToggle", &OptionsMenu::HandleMusicToggle);
    schema.Handler("HandleMusicVolumeSlider", &OptionsMenu::HandleMusicVolumeSlider);
    schema.Handler("HandleRestorePurchases", &OptionsMenu::HandleRestorePurchases);
    schema.Handler("HandlePrivacyPolicy", &OptionsMenu::HandlePrivacyPolicy);
    schema.Handler("OKButtonHandler", &OptionsMenu::OKButtonHandler);
    schema.Handler("CheatButtonHandler", &OptionsMenu::CheatButtonHandler);
    schema.Handler("HandleButton_DoSupport", &OptionsMenu::HandleButton_DoSupport);
    schema.Handler("HandleFacebookLoginButton", &OptionsMenu::HandleFacebookLoginButton);
    schema.Handler("HandleFacebookLogoutButton", &OptionsMenu::HandleFacebookLogoutButton);
    schema.Handler("HandleAppleSignInButton", &OptionsMenu::HandleAppleSignInButton);
    schema.Handler("HandleAppleOptOutButton", &OptionsMenu::HandleAppleOptOutButton);
    schema.Handler("HandleDeleteAccountButton", &OptionsMenu::HandleDeleteAccountButton);
    schema.Handler("SelectAddHatsCheatButton", &OptionsMenu::SelectAddHatsCheatButton);
    schema.Handler("SelectLevelCheatButton", &OptionsMenu::SelectLevelCheatButton);
    schema.Handler("SelectAutoSpendStarsToggle", &OptionsMenu::SelectAutoSpendStarsToggle);
    schema.Handler("SelectNormalSpeedButton", &OptionsMenu::SelectNormalSpeedButton);
    schema.Handler("SelectFastSpeedButton", &OptionsMenu::SelectFastSpeedButton);
    schema.Handler("SelectAppLovinDebugButton", &OptionsMenu::SelectAppLovinDebugButton);
    schema.Handler("SimulatePlaythrough", &OptionsMenu::SimulatePlaythrough);
    schema.Handler("SelectDecorationSet", &OptionsMenu::SelectDecorationSet);
}

void OptionsMenu::Show() {
    Open([](OptionsMenu& menu) { menu.Init(); });
}

float OptionsMenu::SFXVolume() const {
    return _sfxVolume->Value();
}

float OptionsMenu::MusicVolume() const {
    return _musicVolume->Value();
}

bool OptionsMenu::HasDecorationUnlocks() const {
    const Ref<Profile> profile = Profile::Instance();
    // One open set leaves nothing to choose from, so the tab needs at least two. True also implies
    // that there is a profile, which InitDecorationTab relies on.
    return profile && profile->UnlockedDecorationSets().size() > 1;
}

bool OptionsMenu::HasCustomerUnlocks() const {
    const Ref<Profile> profile = Profile::Instance();
    // True implies that there is a profile, which lets InitCustomerTab use it without a test of
    // its own.
    return profile && !profile->CustomerSettings().AvailableCustomers.empty();
}

// Filling

/// The controls raise their handlers as they are set, and `_allowInput` keeps those from reaching the mixer.
void OptionsMenu::Init() {
    _allowInput = false;
    _playSFX->SetOn(SoundIsOn(VolumeManager::SFXKeys.play));
    _playMusic->SetOn(SoundIsOn(VolumeManager::MusicKeys.play));
    // With nothing stored yet, the sliders start at full volume.
    _sfxVolume->SetValue(Preferences::GetFloat(VolumeManager::SFXKeys.volume, FullVolume));
    _musicVolume->SetValue(Preferences::GetFloat(VolumeManager::MusicKeys.volume, FullVolume));

    const Ref<Profile> profile = Profile::Instance();
    _userIdText->SetText(profile ? fmt::format("PFID: {0} v{1}", profile->PFID(), VersionString()) : "");

    ShowAccountButtons();
    // Input opens only when the sound controls are set. From here on, their handlers pass changes
    // to the mixer.
    _allowInput = true;
    InitDecorationTab();
    InitCustomerTab();
    InitCheatTab();
}

void OptionsMenu::ShowAccountButtons() {
    _deleteAccountButton->SetActive(false);
    // Login and logout are worked out afresh at every opening, since the player may have signed in
    // or out since the last one.
    ShowFacebookButtons();
    const Ref<AppleSignInPlugin> apple = PluginManager::GetPlugin<AppleSignInPlugin>();
    _appleLoginButton->SetActive(apple && apple->ShouldLoginButtonBeAvailable());
    _appleOptOutButton->SetActive(false);
}

void OptionsMenu::ShowFacebookButtons() {
    const Ref<ConfigPlugin> config = PluginManager::GetPlugin<ConfigPlugin>();
    const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
    const Ref<Profile> profile = Profile::Instance();
    // The profile's id comes first, then the id that the PlayFab plugin started with, and an empty
    // one if neither is there. The login rule below is asked about this id.
    const std::string playerId = profile ? profile->PFID() : playFab ? playFab->InitialPlayFabId() : "";
    // The rule can only forbid. When there is no config plugin to ask, the buttons depend on the
    // Facebook plugin alone.
    if (config && !config->FBLoginAllower().IsFacebookLoginEnabled(playerId)) {
        _facebookLoginButton->SetActive(false);
        return;
    }
    const Ref<FacebookPlugin> facebook = PluginManager::GetPlugin<FacebookPlugin>();
    // One button needs the player logged out and the other logged in, so the two are not shown
    // together. Without the plugin both are hidden.
    _facebookLoginButton->SetActive(facebook && !facebook->IsLoggedIn() && facebook->ShouldLoginButtonBeAvailable());
    _facebookLogoutButton->SetActive(facebook && facebook->IsLoggedIn());
}

void OptionsMenu::InitDecorationTab() {
    const bool unlocked = HasDecorationUnlocks();
    _decorationParent->SetActive(unlocked);
    _noDecorationText->SetActive(!unlocked);
    if (!unlocked) {
        return;
    }
    const Profile& profile = *Profile::Instance();
    // The smaller of the two counts keeps the index inside both lists: with six sets and four
    // buttons, at most four are filled.
    const int count = static_cast<int>(std::min(profile.DecorationSets.size(), _decorationButtons.size()));
    // The sets open in order, so the first locked one ends what can be shown.
    for (int index = 0; index < count && profile.DecorationSetIsUnlocked(index); ++index) {
        _decorationButtons[index]->Init(index);
    }
}

void OptionsMenu::InitCustomerTab() {
    const bool unlocked = HasCustomerUnlocks();
    for (const Ref<Object>& parent : _customerParent) {
        parent->SetActive(unlocked);
    }
    _noCustomerText->SetActive(!unlocked);
    // Cleared before the early return, so that a list from an earlier opening is not left as the
    // one to compare with.
    _customersWhenOpened.clear();
    if (!unlocked) {
        return;
    }
    PlayerData::CustomerSettingsData& settings = Profile::Instance()->CustomerSettings();
    // A copy, taken before the player can tap anything. The buttons edit the profile's list in
    // place, so SaveChangedCustomers needs this to see whether it changed.
    _customersWhenOpened = settings.SelectedCustomers;
    const std::vector<std::string> available = settings.AvailableCustomers;
    // Stops at the shorter list. Customers beyond the last button are not shown, and buttons
    // beyond the last customer are not initialized here.
    for (std::size_t k = 0; k < available.size() && k < _customerButtons.size(); ++k) {
        _customerButtons[k]->Init(available[k]);
    }
}

void OptionsMenu::InitCheatTab() {
    _transactionRestore->SetActive(false);
    _cheatTab->SetActive(CheatsAllowed());
    // The tools start folded away at every opening, even if they were left open;
    // CheatButtonHandler unfolds them.
    _cheatRoot->SetActive(false);
    // The handler of this toggle does not look at _allowInput, but setting it here can only write
    // back the value that was just read.
    _autoSpendStarsToggle->SetOn(Profile::Cheat_AutoSpendStars());
    if (_mediationDebugButton) {
        _mediationDebugButton->SetActive(MediationDebugger::IsAvailable());
    }
}

void OptionsMenu::OnPause(bool) {
    // The flag is ignored, so the button is hidden both when the game pauses and when it resumes.
    _appleOptOutButton->SetActive(false);
}

// Sound and music

void OptionsMenu::HandleSFXToggle() {
    if (_allowInput && Volumes()) {
        // The toggle says "play" and the manager takes "mute", hence the negation.
        Volumes()->MuteSFX(!_playSFX->IsOn());
    }
}

void OptionsMenu::HandleMusicToggle() {
    if (_allowInput && Volumes()) {
        Volumes()->MuteMusic(!_playMusic->IsOn());
    }
}

void OptionsMenu::HandleSFXVolumeSlider() {
    // While the toggle is off, moving the slider does not reach the mixer. Its position still
    // counts: set to 0.4 with the sound off, it is stored as 0.4 when the menu closes.
    if (_allowInput && Volumes() && _playSFX->IsOn()) {
        Volumes()->SetSFXVolume(_sfxVolume->Value());
    }
}

void OptionsMenu::HandleMusicVolumeSlider() {
    if (_allowInput && Volumes() && _playMusic->IsOn()) {
        Volumes()->SetMusicVolume(_musicVolume->Value());
    }
}

// Takes the state of the controls, not of the mixer, so a volume chosen while muted is kept. The
// switches are stored as 1 or 0, the form in which SoundIsOn reads them.
void OptionsMenu::StoreSoundPreferences() const {
    Preferences::SetInt(VolumeManager::SFXKeys.play, _playSFX->IsOn() ? 1 : 0);
    Preferences::SetFloat(VolumeManager::SFXKeys.volume, _sfxVolume->Value());
    Preferences::SetInt(VolumeManager::MusicKeys.play, _playMusic->IsOn() ? 1 : 0);
    Preferences::SetFloat(VolumeManager::MusicKeys.volume, _musicVolume->Value());
    Preferences::Save();
}

/// The customers that the player chose are kept in the save, and only a change is worth a request.
void OptionsMenu::SaveChangedCustomers() {
    const Ref<Profile> profile = Profile::Instance();
    // The comparison minds the order. If A and B were chosen and A is taken off and added again,
    // the list is B, A and counts as changed. That order matters, as it decides which customer is
    // pushed out first.
    if (profile && HasCustomerUnlocks() && profile->CustomerSettings().SelectedCustomers != _customersWhenOpened) {
        // The new list becomes the one to compare with, so a second call without another change
        // sends nothing.
        _customersWhenOpened = profile->CustomerSettings().SelectedCustomers;
        profile->SaveCustomerSettings();
    }
}

void OptionsMenu::OKButtonHandler() {
    // A second tap while the menu is already hiding must not store and save again. The menu also
    // stays open during an account request, whose answer still changes its buttons.
    if (!_allowInput || IsHiding()) {
        return;
    }
    StoreSoundPreferences();
    SaveChangedCustomers();
    Hide();
}

void OptionsMenu::OnBackPressed() {
    if (!_allowInput || IsHiding()) {
        return;
    }
    StoreSoundPreferences();
    if (Volumes()) {
        // Comes after the store, so the preferences already hold the state of the controls when
        // the manager is called.
        Volumes()->SetPrefsVolume();
    }
    SaveChangedCustomers();
    Hide();
}

// Pages, mail and purchases

void OptionsMenu::HandlePrivacyPolicy() {
    OpenPrivacyPolicy();
}

void OptionsMenu::HandleButton_DoSupport() {
    if (_allowInput) {
        DoSupport();
    }
}

void OptionsMenu::DoSupport() {
    UrlOpener::Open(SupportMailUrl());
}

std::string OptionsMenu::SupportMailUrl() {
    const Ref<Profile> profile = Profile::Instance();
    const std::string playerId = profile ? profile->PFID() : std::string(NoPlayerId);
    const std::string about = Utils::Localize("support_subject");
    const std::string subject = fmt::format("{} {} {}", about, PlatformTag, playerId);
    const std::string body =
        fmt::format("{} {}\nUser ID: {} version: {} bundle: {} deviceModel: {} deviceId: {}\n{}\n\n{}\n\n", about,
                    PlatformTag, playerId, VersionString(), VersionBundle(), Device::Model(), DeviceReference(),
                    std::string(24, '='), Utils::Localize("support_body"));
    // Subject and body hold spaces, line breaks and "=" signs, which would break the query part of
    // a mailto link, so both are escaped. The address goes in as it is.
    return fmt::format("mailto:{}?subject={}&body={}", Settings::Current().supportMailAddress,
                       Strings::EscapeUrl(subject), Strings::EscapeUrl(body));
}

void OptionsMenu::HandleRestorePurchases() {
    if (!_allowInput) {
        return;
    }
    if (const Ref<IAPStore> store = PluginManager::GetPlugin<IAPStore>()) {
        store->DoTransactionRestore();
    }
}

// Accounts

void OptionsMenu::HandleFacebookLoginButton() {
    const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
    if (!_allowInput || !playFab) {
        return;
    }
    // Locked until the answer comes, so that a second tap cannot start another login and the menu
    // cannot be closed by OK or Back meanwhile.
    _allowInput = false;
    playFab->HandleLoginWithFacebookButton({this, [this](FacebookPlugin::LoginHandlerResult result) {
                                                using enum FacebookPlugin::LoginHandlerResult;
                                                // Only a failure offers the login again. A required
                                                // reset still counts as logged in, so it shows the
                                                // logout button too.
                                                _facebookLoginButton->SetActive(result == Failure);
                                                _facebookLogoutButton->SetActive(result != Failure);
                                                if (result != Failure) {
                                                    // Once the player is in through Facebook, the Apple
                                                    // login is no longer offered;
                                                    // HandleAppleSignInButton does the same the other
                                                    // way round.
                                                    _appleLoginButton->SetActive(false);
                                                }
                                                // When a reset is required, input stays locked
                                                // behind the alert, so nothing is stored or saved
                                                // from this menu before the game starts again.
                                                if (result == ResetRequired) {
                                                    ShowResetRequiredAlert();
                                                } else {
                                                    _allowInput = true;
                                                }
                                            }});
}

void OptionsMenu::HandleFacebookLogoutButton() {
    const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
    const Ref<FacebookPlugin> facebook = PluginManager::GetPlugin<FacebookPlugin>();
    if (!_allowInput || !playFab || !facebook) {
        return;
    }
    _allowInput = false;
    // Whatever the back end answers, the player is logged out here.
    playFab->UnlinkFacebookAccount({this, [this, facebook](bool, const std::string&) {
                                        _allowInput = true;
                                        // The plugin was there at the tap, but the answer comes
                                        // later, so it is tested again.
                                        if (facebook) {
                                            facebook->LogOut();
                                        }
                                        _facebookLoginButton->SetActive(true);
                                        _facebookLogoutButton->SetActive(false);
                                    }});
}

void OptionsMenu::HandleAppleSignInButton() {
    const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
    if (!_allowInput || !playFab) {
        return;
    }
    // The same lock as for Facebook: it is lifted in the answer, unless a reset is required.
    _allowInput = false;
    playFab->HandleLoginWithAppleButton({this, [this](AppleSignInPlugin::LoginHandlerResult result) {
                                             using enum AppleSignInPlugin::LoginHandlerResult;
                                             _appleLoginButton->SetActive(result != Success);
                                             // A failure leaves the Facebook buttons as they were,
                                             // so the player can still try that way.
                                             if (result != Failure) {
                                                 _facebookLoginButton->SetActive(false);
                                                 _facebookLogoutButton->SetActive(false);
                                             }
                                             if (result == ResetRequired) {
                                                 ShowResetRequiredAlert();
                                             } else {
                                                 _allowInput = true;
                                             }
                                         }});
}

/// The save now belongs to another account, so the game starts again once the player has read why.
void OptionsMenu::ShowResetRequiredAlert() {
    AlertPop::ShowAlert("resetRequired", Utils::Localize("Reset_Header"), Utils::Localize("Reset_Msg"),
                        {GameStateManager::Instance().Get(), &GameStateManager::ResetGame}, true, ResetAlertWidth);
}

void OptionsMenu::HandleAppleOptOutButton() {
    iOSSettingsBindings::PromptOpen("Options");
}

void OptionsMenu::HandleDeleteAccountButton() {
    AccountDeletionChoicePopup::Show();
}

// Decorations

void OptionsMenu::SelectDecorationSet(int index) {
    // All marks are cleared first, so at most one is on afterwards, whichever set was chosen
    // before.
    for (const Ref<DecorationSettingsButton>& button : _decorationButtons) {
        button->ShowCheckMark(false);
    }
    // The bounds guard the marks alone, as there may be more sets than buttons. An index without a
    // button shows no mark but still goes to the profile below.
    if (index >= 0 && index < static_cast<int>(_decorationButtons.size())) {
        _decorationButtons[index]->ShowCheckMark(true);
    }
    if (const Ref<Profile> profile = Profile::Instance()) {
        // The buttons' Init reads this back as the current set, so the mark is right when the menu
        // is opened again.
        profile->SetCurrentDecorationSet(index);
    }
}

// Debug tools

void OptionsMenu::CheatButtonHandler() {
    // Only folds the panel in or out. Each tool in it asks CheatsAllowed for itself, so showing
    // the panel grants nothing.
    _cheatRoot->SetActive(!_cheatRoot->IsActive());
}

void OptionsMenu::SelectAddHatsCheatButton() {
    if (!CheatsAllowed()) {
        return;
    }
    // Text that does not parse as a whole number is ignored. The profile needs no test in the next
    // step, because CheatsAllowed has just found it.
    if (const std::optional<int> hats = Strings::TryParseInt(_currencyCheatInputField->Text())) {
        Profile::Instance()->AwardPremiumMoney(*hats);
    }
}

void OptionsMenu::SelectLevelCheatButton() {
    if (!CheatsAllowed()) {
        return;
    }
    if (const std::optional<int> level = Strings::TryParseInt(_levelCheatInputField->Text())) {
        SanctuaryEvents::CheatToLevel(*level);
    }
}

void OptionsMenu::SelectAutoSpendStarsToggle() {
    if (CheatsAllowed()) {
        Profile::SetCheat_AutoSpendStars(_autoSpendStarsToggle->IsOn());
    }
}

void OptionsMenu::SelectNormalSpeedButton() {
    if (CheatsAllowed()) {
        Time::SetScale(NormalSpeed);
    }
}

void OptionsMenu::SelectFastSpeedButton() {
    if (CheatsAllowed()) {
        // Sets the game's time scale to five times the normal one. Neither OKButtonHandler nor
        // OnBackPressed sets it back; SelectNormalSpeedButton does.
        Time::SetScale(FastSpeed);
    }
}

void OptionsMenu::SelectAppLovinDebugButton() {
    if (CheatsAllowed()) {
        MediationDebugger::Show();
    }
}

void OptionsMenu::SimulatePlaythrough() {
    if (!CheatsAllowed()) {
        return;
    }
    if (const Ref<TaskSystem> tasks = TaskSystem::Instance()) {
        tasks->SimulatePlaythrough();
    }
}
