/*
 * Shows one customer as a button that can be ticked and keeps the profile's list of chosen
 * customers in step with it. Init binds the button to a customer, asks for the picture and
 * subscribes to the shared change event. A tap edits the list and raises that event, upon which
 * every subscribed button reads the list again and redraws its mark. Nothing is written to storage
 * here; the list is changed in place.
 */
#include "game/frontend/options/CustomerSettingsButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/store/sales/SaleContentDownloader.h"

using PlayerData::Profile;

REGISTER_COMPONENT(CustomerSettingsButton);

namespace {

// Points at the profile's own list, not a copy, so what ToggleActive changes through it is changed
// in the profile. Null while there is no profile.
std::vector<std::string>* SelectedCustomers() {
    const Ref<Profile> profile = Profile::Instance();
    return profile ? &profile->CustomerSettings().SelectedCustomers : nullptr;
}

bool IsSelected(const std::string& customerId) {
    const std::vector<std::string>* selected = SelectedCustomers();
    return selected && std::ranges::find(*selected, customerId) != selected->end();
}

} // namespace

void CustomerSettingsButton::Describe(Schema<CustomerSettingsButton>& schema) {
    schema.Required("holder", &CustomerSettingsButton::_holder);
    schema.Required("backing", &CustomerSettingsButton::_backing);
    schema.Required("icon", &CustomerSettingsButton::_icon);
    schema.Required("checkMark", &CustomerSettingsButton::_checkMark);
    schema.Required("unselectedBacking", &CustomerSettingsButton::_unselectedBacking);
    schema.Required("selectedBacking", &CustomerSettingsButton::_selectedBacking);
    schema.Handler("ToggleActive", &CustomerSettingsButton::ToggleActive);
}

void CustomerSettingsButton::Init(const std::string& customerId) {
    _item = customerId;
    SaleContentDownloader::GetAsset("RecurringEvent_" + customerId + "_Icon",
                                    {this, &CustomerSettingsButton::ShowIcon});
    // Init may run again on the same button, so an earlier subscription is dropped first and one
    // remains.
    SelectedCustomersChangedEvent.Unsubscribe(this);
    SelectedCustomersChangedEvent.Subscribe(this, &CustomerSettingsButton::ShowSelection);
    _holder->SetActive(false);
    _backing->GetObject().SetActive(true);
    ShowCheckMark(IsSelected(customerId));
    _initialized = true;
}

/// A customer whose picture has not come keeps the outline that the button was drawn with.
void CustomerSettingsButton::ShowIcon(Asset<Sprite> icon) {
    if (icon) {
        _icon->SetSprite(std::move(icon));
    }
}

void CustomerSettingsButton::ShowCheckMark(bool show) {
    _checkMark->SetActive(show);
    _backing->SetSprite(show ? _selectedBacking : _unselectedBacking);
}

void CustomerSettingsButton::ShowSelection() {
    ShowCheckMark(IsSelected(_item));
}

void CustomerSettingsButton::ToggleActive() {
    std::vector<std::string>* selected = SelectedCustomers();
    if (!_initialized || !selected) {
        return;
    }
    // The mark flips at once, but the list has the last word: the event below makes ShowSelection
    // set the mark from it.
    ShowCheckMark(!_checkMark->IsActive());
    if (const auto found = std::ranges::find(*selected, _item); found != selected->end()) {
        selected->erase(found);
    } else {
        if (selected->size() >= MaxSelectedCustomers) {
            // New choices go to the back, so the front is the oldest. With A, B, C, D and E
            // chosen, a tap on F leaves B, C, D, E and F.
            selected->erase(selected->begin());
        }
        selected->push_back(_item);
    }
    // Raised after the list is final; this is how the button of a customer pushed out above loses
    // its mark.
    SelectedCustomersChangedEvent.Raise();
}

void CustomerSettingsButton::OnDisable() {
    if (_initialized) {
        // A disabled button no longer follows the list until Init subscribes it again.
        SelectedCustomersChangedEvent.Unsubscribe(this);
    }
}
