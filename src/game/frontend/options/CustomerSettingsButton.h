#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

/// One customer on the options menu's customer tab; a tap adds them to the customers that the player would like to
/// meet, or takes them off. At most five are chosen, and a sixth takes the place of the one chosen first.
class CustomerSettingsButton final : public Component {
public:
    static constexpr int MaxSelectedCustomers = 5;

    static void Describe(Schema<CustomerSettingsButton>& schema);

    /// Raised after every change of the chosen customers; each button shows its mark again.
    static inline Event<> SelectedCustomersChangedEvent;

    void Init(const std::string& customerId);
    void ShowCheckMark(bool show);
    void ToggleActive();

    bool IsInitialized() const { return _initialized; }
    const std::string& Item() const { return _item; }

    void OnDisable() override;

private:
    void ShowIcon(Asset<Sprite> icon);
    void ShowSelection();

    Ref<Object> _holder;
    Ref<Image> _backing;
    Ref<Image> _icon;
    Ref<Object> _checkMark;
    Asset<Sprite> _unselectedBacking;
    Asset<Sprite> _selectedBacking;

    std::string _item;
    bool _initialized = false;
};
