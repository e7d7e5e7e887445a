/*
 * Connects HUD buttons to the menus they open and to the game services login. Most of them just
 * show a menu from a handler named in the schema. The game services button also has state to keep:
 * enabling it looks up the plugin, subscribes to login and language changes and sets label and
 * visibility, and disabling it drops those subscriptions.
 */
#include "game/frontend/hud/HudButtons.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/events/seasonal/SeasonalEventHelpMenu.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/services/gameservices/GameServicesPlugin.h"

REGISTER_COMPONENT(StoreButton);
REGISTER_COMPONENT(OptionsButton);
REGISTER_COMPONENT(OpenSeasonalHelpMenuButton);
REGISTER_COMPONENT(GameServices_Button);
REGISTER_COMPONENT(SocialMenu);

void StoreButton::Describe(Schema<StoreButton>& schema) {
    schema.Field("tabToOpen", &StoreButton::_tabToOpen);
    schema.Handler("ButtonSelected", &StoreButton::ButtonSelected);
}

void OptionsButton::Describe(Schema<OptionsButton>& schema) {
    schema.Handler("ButtonSelected", &OptionsButton::ButtonSelected);
}

void OptionsButton::ButtonSelected() {
    OptionsMenu::Show();
}

void OpenSeasonalHelpMenuButton::Describe(Schema<OpenSeasonalHelpMenuButton>& schema) {
    schema.Handler("OpenMenu", &OpenSeasonalHelpMenuButton::OpenMenu);
}

void OpenSeasonalHelpMenuButton::OpenMenu() {
    SeasonalEventHelpMenu::Show();
}

void GameServices_Button::Describe(Schema<GameServices_Button>& schema) {
    schema.Required("buttonText", &GameServices_Button::_buttonText);
    schema.Required("buttonObject", &GameServices_Button::_buttonObject);
    schema.Field("logInOnly", &GameServices_Button::_logInOnly);
    schema.Handler("OnClick", &GameServices_Button::OnClick);
}

void GameServices_Button::OnEnable() {
    _gameServicesPlugin = PluginManager::GetPlugin<GameServicesPlugin>();
    // The label is set by code, so a change of language has to set it again. The login state is
    // asked for at that moment, not remembered.
    LocalizationManager::LanguageChangedEvent.Subscribe(
        this, [this] { ShowLabel(_gameServicesPlugin && _gameServicesPlugin->IsUserAuthenticated()); });
    if (_gameServicesPlugin) {
        _gameServicesPlugin->LogInStatusChangedEvent.Subscribe(this, &GameServices_Button::HandleLogInStatusChanged);
    }
    const bool loggedIn = _gameServicesPlugin && _gameServicesPlugin->IsUserAuthenticated();
    // Without a plugin or achievements the button stays hidden, and a login-only button is hidden
    // for a player who is already signed in.
    _buttonObject->SetActive(_gameServicesPlugin && _gameServicesPlugin->AchievementsEnabled() &&
                             !(_logInOnly && loggedIn));
    ShowLabel(loggedIn);
}

void GameServices_Button::OnDisable() {
    LocalizationManager::LanguageChangedEvent.Unsubscribe(this);
    if (_gameServicesPlugin) {
        _gameServicesPlugin->LogInStatusChangedEvent.Unsubscribe(this);
    }
}

void GameServices_Button::OnClick() {
    // The label is left alone here; HandleLogInStatusChanged sets it once the plugin reports a
    // change.
    if (_gameServicesPlugin) {
        _gameServicesPlugin->ToggleLogIn();
    }
}

void GameServices_Button::HandleLogInStatusChanged(bool loggedIn) {
    Log::Info("Log In Status Changed: {0}", loggedIn);
    ShowLabel(loggedIn);
    // Other buttons keep the visibility chosen in OnEnable, since they also serve for signing out.
    if (_logInOnly) {
        _buttonObject->SetActive(!loggedIn);
    }
}

void GameServices_Button::ShowLabel(bool loggedIn) {
    _buttonText->SetText(Utils::Localize(loggedIn ? "Logout" : "Generic_Login"));
}

void SocialMenu::Describe(Schema<SocialMenu>& schema) {
    schema.Inherit<MenuBase>();
}
