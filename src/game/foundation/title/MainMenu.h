#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class Animator;
class AppleSignInPlugin;
class Canvas;
class ConfigPlugin;
class FacebookPlugin;
class Image;
class Label;
class MainMenuButtons;
class PlayFabPlugin;

/// The title screen. It asks for the plug-ins and shows how far they have come; once the back end has tried its silent
/// login it offers Play, and once every plug-in has started it takes the player to their first screen.
class MainMenu final : public Component {
public:
    static void Describe(Schema<MainMenu>& schema);

    void PlayButtonHandler();
    void FacebookLogInButtonHandler();
    void AppleLogInButtonHandler();
    void OptionsButtonHandler();
    void LanguageButtonHandler();

    void OnStart() override;
    void OnUpdate() override;

    /// A player whose newest house has just been added and whose house before it is finished.
    static bool ShouldShowNewHouseUnlockedNarration();
    /// Where a returning or a new player begins: "videoNormal", "sanctuaryNormal" or "worldHeli". It sets the round
    /// context's level, and sends a player who is new, or has not yet won a level, back to the first tutorial.
    static std::string ChooseFirstState();

private:
    bool IsBusy() const { return _isLoggingIn || _isPlaying; }

    void HandleAllPluginsCreatedEvent();
    void HandleAllPluginsInittedEvent();
    void HandleShowLoginOptionsEvent();
    void HandleFacebookLoginResultEvent(bool success, const std::string& error);
    void HandleAppleLoginResultEvent(bool success, const std::string& identityToken, const std::string& error);

    /// The button of a login that failed stays for another try; one that worked takes the other login's away too.
    void EndLogin(Object& tried, Object& other, bool failed);
    void GetPluginReferences();
    void SetUpFacebookButton();
    void SetUpAppleButton();
    Routine WaitForMenuTransition();
    static void SwitchToFirstState(std::string_view choice);

    Ref<Object> _loadingRoot;
    Ref<Object> _menuRoot;
    Ref<Image> _loadingBar;
    Ref<Label> _loadingText;
    Ref<MainMenuButtons> _mainMenuButtons;
    Ref<Canvas> _menuCanvas;
    Ref<Animator> _menuAnimator;
    Ref<Object> _facebookLoginButton;
    Ref<Object> _appleLoginButton;

    Ref<ConfigPlugin> _configPlugin;
    Ref<FacebookPlugin> _facebookPlugin;
    Ref<AppleSignInPlugin> _appleSignInPlugin;
    Ref<PlayFabPlugin> _playFabPlugin;
    bool _isLoggingIn = false;
    bool _isPlaying = false;
};
