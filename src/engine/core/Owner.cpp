/*
 * Gives each owner a slot, and raises the slot's generation at the end so that old ids find
 * nothing.
 */
#include "engine/core/Owner.h"

Owner::Owner() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t index = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[index].owner = this;
    _id = {index, _slots[index].generation};
}

Owner::~Owner() {
    Retire();
}

void Owner::Retire() {
    // False on a second call, so the slot is freed once.
    if (IsAlive()) {
        _slots[_id.index] = {nullptr, _id.generation + 1};
        _freeSlots.push_back(_id.index);
    }
}
