#pragma once

#include "engine/core/Random.h"

#include <concepts>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Brennock::Extensions {

template <class T>
concept IRandomWeighted = requires(const T& item) {
    { item.Weight() } -> std::same_as<int>;
};

/// Operations on any sequence. A position that it does not have throws `std::out_of_range` and changes nothing. The
/// random ones draw from a generator made for the call.
namespace EnumerableExtensions {

template <std::ranges::input_range Sequence>
auto ToList(Sequence&& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> list;
    if constexpr (std::ranges::sized_range<Sequence>) {
        list.reserve(std::ranges::size(sequence));
    }
    for (auto&& element : sequence) {
        list.push_back(element);
    }
    return list;
}

/// Takes the element out of a list. A view is only read, and a list that cannot shrink does not compile.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Pop(Sequence&& sequence, int index) {
    if constexpr (std::ranges::view<std::remove_cvref_t<Sequence>>) {
        return ToList(sequence).at(index);
    } else {
        std::ranges::range_value_t<Sequence> element = std::move(sequence.at(index));
        sequence.erase(sequence.begin() + index);
        return element;
    }
}

/// The last element.
template <std::ranges::forward_range Sequence>
auto Pop(Sequence&& sequence) {
    return Pop(sequence, static_cast<int>(std::ranges::distance(sequence)) - 1);
}

template <std::ranges::forward_range Sequence>
auto RandomPop(Sequence&& sequence) {
    return Pop(sequence, ::Random().Range(0, static_cast<int>(std::ranges::distance(sequence))));
}

template <std::ranges::input_range Sequence>
auto Random(Sequence&& sequence) {
    return RandomPop(ToList(sequence));
}

/// Counts from the end, where the last element is 1.
template <std::ranges::input_range Sequence>
auto Last(Sequence&& sequence, int index) {
    const auto list = ToList(sequence);
    return list.at(list.size() - index);
}

/// From `start` up to but not including `end`. A negative position counts from the end.
template <std::ranges::input_range Sequence>
auto Slice(Sequence&& sequence, int start, int end) {
    const auto list = ToList(sequence);
    const int length = static_cast<int>(list.size());
    const int first = start < 0 ? start + length : start;
    const int beyond = end < 0 ? end + length : end;
    if (first < 0 || beyond < first || beyond > length) {
        throw std::out_of_range("the slice does not lie within the sequence");
    }
    return std::vector(list.begin() + first, list.begin() + beyond);
}

/// Those of the `count` numbers from `start` on that are multiples of `step`, which must not be 0.
inline auto Range(int start, int count, int step) {
    return std::views::iota(start, start + std::max(count, 0)) |
           std::views::filter([step](int number) { return number % step == 0; });
}

/// A view of (position, element) pairs. The sequence must outlive it.
template <std::ranges::forward_range Sequence>
auto Enumerate(Sequence& sequence) {
    return std::views::iota(0, static_cast<int>(std::ranges::distance(sequence))) |
           std::views::transform([&sequence](int position) {
               return std::pair(position, *std::ranges::next(std::ranges::begin(sequence), position));
           });
}

/// Each item is as likely as its share of the weights; -1 when there is no weight at all. Throws
/// `std::invalid_argument` when their sum is negative.
template <IRandomWeighted T>
int GetWeightRandomIndex(const std::vector<T>& items) {
    int total = 0;
    for (const T& item : items) {
        total += item.Weight();
    }
    if (total < 0) {
        throw std::invalid_argument("the weights add up to less than 0");
    }

    int remaining = ::Random().Range(0, total);
    for (int i = 0; i < std::ssize(items); ++i) {
        if (remaining < items[i].Weight()) {
            return i;
        }
        remaining -= items[i].Weight();
    }
    return -1;
}

template <class Pair, class Key, class Value>
void Deconstruct(const Pair& pair, Key& key, Value& value) {
    key = pair.first;
    value = pair.second;
}

} // namespace EnumerableExtensions

} // namespace Brennock::Extensions
