#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/menus/Menu.h"
#include "game/store/StoreMenu.h"

class Label;
class GameServicesPlugin;

/// Opens the store on one of its tabs. It hides itself while the store has nothing to offer.
class StoreButton final : public Component {
public:
    static void Describe(Schema<StoreButton>& schema);

    void OnEnable() override { GetObject().SetActive(StoreMenu::IsAvailable()); }
    void ButtonSelected() { StoreMenu::Show(_tabToOpen); }

private:
    StoreMenu::Category _tabToOpen = StoreMenu::Category::Featured;
};

class OptionsButton final : public Component {
public:
    static void Describe(Schema<OptionsButton>& schema);

    void ButtonSelected();
};

class OpenSeasonalHelpMenuButton final : public Component {
public:
    static void Describe(Schema<OpenSeasonalHelpMenuButton>& schema);

    void OpenMenu();
};

/// Signs in to the platform's game services, or out. It is shown only where those services offer achievements.
class GameServices_Button final : public Component {
public:
    static void Describe(Schema<GameServices_Button>& schema);

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

private:
    void HandleLogInStatusChanged(bool loggedIn);
    void ShowLabel(bool loggedIn);

    Ref<Label> _buttonText;
    Ref<Object> _buttonObject;
    /// Only offered while the player is signed out.
    bool _logInOnly = false;

    Ref<GameServicesPlugin> _gameServicesPlugin;
};

/// A menu for friends, with nothing in it yet but its frame.
class SocialMenu final : public Menu<SocialMenu> {
public:
    static void Describe(Schema<SocialMenu>& schema);

    static void Show() { Open(); }
    void OnBackPressed() override { Hide(); }
};
