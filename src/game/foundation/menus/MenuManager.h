#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/menus/Menu.h"

struct MixerSnapshot;

/// The stack of open menus. It also reads the back key, and gives it to the top menu or else to the game state.
class MenuManager final : public Singleton<MenuManager> {
public:
    static void Describe(Schema<MenuManager>& schema);

    /// A menu's template is named after its class. Throws when there is none.
    static Template GetPrefab(std::string_view menuClass);
    Ref<MenuBase> CreateInstance(std::string_view menuClass) const;

    /// False when the menu is on the stack already.
    bool OpenMenu(MenuBase& menu);
    /// Destroys the menu, unless another open was queued on it.
    void CloseMenu(MenuBase& menu);
    void CloseTopMenu() { CloseMenu(*TopMenu()); }

    bool HasMenus() const { return bool(TopMenu()); }
    Ref<MenuBase> TopMenu() const;
    Object& PopUpCanvas() const { return *_popUpCanvas; }

    void OnUpdate() override;

private:
    Ref<Object> _popUpCanvas;
    Asset<MixerSnapshot> _audioOpenMenuSnapshot;
    Asset<MixerSnapshot> _audioCloseMenuSnapshot;
    float _audioTransitionDuration = 0.5f;

    /// Oldest first. A menu that was destroyed without being closed no longer counts.
    std::vector<Ref<MenuBase>> _menuStack;
};
