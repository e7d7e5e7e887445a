/*
 * Hands out a random entry from the list of the enabled component, which the static `_instance`
 * points to, so callers need no reference of their own.
 */
#include "game/foundation/widgets/UICustomerRepo.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(UICustomerRepo);

void UICustomerRepoEntry::Describe(Schema<UICustomerRepoEntry>& schema) {
    schema.Required("name", &UICustomerRepoEntry::name);
    schema.Required("prefab", &UICustomerRepoEntry::prefab);
}

void UICustomerRepo::Describe(Schema<UICustomerRepo>& schema) {
    schema.Field("entries", &UICustomerRepo::_entries);
}

std::optional<UICustomerRepoEntry> UICustomerRepo::GetRandomCustomer() {
    // The empty check must come before the draw, since an empty list has no valid index.
    if (!_instance || _instance->_entries.empty()) {
        return std::nullopt;
    }
    const std::vector<UICustomerRepoEntry>& entries = _instance->_entries;
    return entries[Random::Shared().Range(0, static_cast<int>(entries.size()))];
}
