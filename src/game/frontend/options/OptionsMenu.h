#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class CustomerSettingsButton;
class DecorationSettingsButton;
class FacebookPlugin;
class InputField;
class Label;
class Slider;
class Toggle;

/// The player's settings: sound and music, who they are on the back end, their accounts, the privacy policy and
/// support, the look of the HUD, the customers they would like to meet, and a tab of debug tools for saves that allow
/// cheats. It can open before Play, when there is no save yet: then nothing is unlocked and nothing can be cheated.
///
/// Toggles and sliders act on the mixer at once; OK and the back key store them as the player's preferences.
class OptionsMenu final : public Menu<OptionsMenu> {
public:
    static void Describe(Schema<OptionsMenu>& schema);

    static void Show();
    /// Begins a mail to support that says who and where the player is.
    static void DoSupport();
    /// The support mail's address, with its subject and body, as the mail program is given it.
    static std::string SupportMailUrl();

    float SFXVolume() const;
    float MusicVolume() const;
    bool HasDecorationUnlocks() const;
    bool HasCustomerUnlocks() const;

    void SelectDecorationSet(int index);

    void OnBackPressed() override;
    /// Pausing or resuming hides the tracking opt-out again.
    void OnPause(bool paused) override;

private:
    void Init();
    void ShowAccountButtons();
    void ShowFacebookButtons();
    void InitDecorationTab();
    void InitCustomerTab();
    void InitCheatTab();
    void StoreSoundPreferences() const;
    void SaveChangedCustomers();
    void ShowResetRequiredAlert();

    void HandleSFXToggle();
    void HandleSFXVolumeSlider();
    void HandleMusicToggle();
    void HandleMusicVolumeSlider();
    void HandleRestorePurchases();
    void HandlePrivacyPolicy();
    void OKButtonHandler();
    void CheatButtonHandler();
    void HandleButton_DoSupport();
    void HandleFacebookLoginButton();
    void HandleFacebookLogoutButton();
    void HandleAppleSignInButton();
    void HandleAppleOptOutButton();
    void HandleDeleteAccountButton();

    void SelectAddHatsCheatButton();
    void SelectLevelCheatButton();
    void SelectAutoSpendStarsToggle();
    void SelectNormalSpeedButton();
    void SelectFastSpeedButton();
    void SelectAppLovinDebugButton();
    void SimulatePlaythrough();

    Ref<Label> _userIdText;
    Ref<Toggle> _playSFX;
    Ref<Toggle> _playMusic;
    Ref<Slider> _sfxVolume;
    Ref<Slider> _musicVolume;
    Ref<Object> _transactionRestore;
    Ref<Object> _deleteAccountButton;
    Ref<Object> _facebookLoginButton;
    Ref<Object> _facebookLogoutButton;
    Ref<Object> _appleLoginButton;
    Ref<Object> _appleOptOutButton;
    Ref<Label> _appleOptOutText;
    Ref<Object> _cheatTab;
    Ref<Object> _cheatRoot;
    Ref<InputField> _currencyCheatInputField;
    Ref<InputField> _levelCheatInputField;
    Ref<Toggle> _autoSpendStarsToggle;
    /// Shown only where there is a mediation debugger to open.
    Ref<Object> _mediationDebugButton;
    std::vector<Ref<CustomerSettingsButton>> _customerButtons;
    std::vector<Ref<DecorationSettingsButton>> _decorationButtons;
    std::vector<Ref<Object>> _customerParent;
    Ref<Object> _decorationParent;
    Ref<Object> _noCustomerText;
    Ref<Object> _noDecorationText;

    bool _allowInput = false;
    /// The selected customers as they were when the menu was filled, so that closing saves only a change.
    std::vector<std::string> _customersWhenOpened;
};
