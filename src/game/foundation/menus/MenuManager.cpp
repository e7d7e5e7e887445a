/*
 * Creates menus under the pop-up canvas, keeps the open ones in a stack and blends the audio as
 * menus open and the last one closes. Closing asks the menu for a queued open first and destroys
 * it only when there is none. The stack may hold references to menus destroyed elsewhere, so the
 * top is found by skipping those.
 */
#include "game/foundation/menus/MenuManager.h"

#include "engine/audio/Mixer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/states/GameStateManager.h"

REGISTER_COMPONENT(MenuManager);

void MenuManager::Describe(Schema<MenuManager>& schema) {
    schema.Required("popUpCanvas", &MenuManager::_popUpCanvas);
    schema.Field("audioOpenMenuSnapshot", &MenuManager::_audioOpenMenuSnapshot);
    schema.Field("audioCloseMenuSnapshot", &MenuManager::_audioCloseMenuSnapshot);
    schema.Field("audioTransitionDuration", &MenuManager::_audioTransitionDuration);
}

Template MenuManager::GetPrefab(std::string_view menuClass) {
    Template prefab(fmt::format("menus/{}", menuClass));
    if (!prefab.Exists()) {
        throw ContentError(fmt::format("Prefab not found for type {}", menuClass));
    }
    return prefab;
}

Ref<MenuBase> MenuManager::CreateInstance(std::string_view menuClass) const {
    return GetPrefab(menuClass).Instantiate<MenuBase>(*_popUpCanvas);
}

bool MenuManager::OpenMenu(MenuBase& menu) {
    // A second entry would leave the stack unchanged in meaning but run the audio transition
    // again, so a known menu is refused.
    if (std::ranges::count(_menuStack, Ref(menu)) > 0) {
        return false;
    }
    _menuStack.emplace_back(menu);
    if (menu.UseAudioFilter() && _audioOpenMenuSnapshot) {
        Mixer::TransitionTo(_audioOpenMenuSnapshot, _audioTransitionDuration);
    }
    return true;
}

void MenuManager::CloseMenu(MenuBase& menu) {
    // True also when the stack holds nothing but destroyed menus.
    if (!HasMenus()) {
        Log::Error("{} cannot be closed because the menu stack is empty", menu.Type().name);
        return;
    }
    if (std::ranges::count(_menuStack, Ref(menu)) == 0) {
        Log::Error("{} cannot be closed because it is not in the menu stack", menu.Type().name);
        return;
    }

    // A queued request moves the same instance in again, so the menu keeps its place in the stack
    // and is not destroyed.
    if (!menu.RunQueuedRequest()) {
        Log::Info("DestroyingMenu");
        // Removes this menu wherever it stands, not just at the top, and clears out destroyed ones
        // on the way.
        std::erase_if(_menuStack, [&menu](const Ref<MenuBase>& each) { return !each || each.Get() == &menu; });
        // From here Instance() of its class gives null, so an Open creates a new menu and does not
        // queue on the one being destroyed.
        menu.MarkClosed();
        menu.GetObject().Destroy();
    }
    // With menus A and B open, closing B leaves A and the audio stays as it is; closing A then
    // starts the transition back.
    if (!HasMenus() && _audioCloseMenuSnapshot) {
        Mixer::TransitionTo(_audioCloseMenuSnapshot, _audioTransitionDuration);
    }
}

Ref<MenuBase> MenuManager::TopMenu() const {
    // Searches from the newest end, so the result is the last opened menu that still exists.
    const auto top = std::find_if(_menuStack.rbegin(), _menuStack.rend(), [](const auto& menu) { return bool(menu); });
    return top == _menuStack.rend() ? nullptr : *top;
}

void MenuManager::OnUpdate() {
    // The back key belongs to whatever covers the game while its input is off.
    if (!Input::WasKeyPressed(Key::Escape) || InputLocker::Instance()->IsLocked() || !EventSystem::IsOn()) {
        return;
    }
    if (const Ref<MenuBase> top = TopMenu()) {
        top->OnBackPressed();
    } else {
        GameState::GameStateManager::Instance()->OnBackPressed();
    }
}
