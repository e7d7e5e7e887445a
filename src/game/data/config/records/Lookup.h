#pragma once

#include <algorithm>
#include <iterator>

namespace GameConfig {

/// The first entry of the list whose `member` equals `key`, or null.
template <class List, class Member, class Key>
auto* FindBy(List& list, Member member, const Key& key) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.*member == key; });
    return found == list.end() ? nullptr : &*found;
}

/// The entry at that position, or null when there is none.
template <class List>
auto* FindAt(List& list, int position) {
    return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

} // namespace GameConfig
