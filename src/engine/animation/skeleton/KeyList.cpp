/*
 * Splits a timeline's text at its commas, reads each piece as a key, and then gives times to the
 * keys that have none. The order is checked last, when all times are known.
 */
#include "engine/animation/skeleton/KeyList.h"

#include "engine/core/Parse.h"

#include <algorithm>
#include <span>

namespace {

// Lies outside 0..1, so it cannot be mistaken for a time that was read.
constexpr float Untimed = -1;

KeyList::Key ReadKey(std::string_view text) {
    const std::vector<std::string_view> allWords = SplitWords(text);
    std::span words(allWords);
    KeyList::Key key{.time = Untimed};
    if (!words.empty() && words.front().ends_with('%')) {
        key.time = Parse<KeyTime>(words.front()).fraction;
        words = words.subspan(1);
    }
    if (words.empty() || words.size() > 2) {
        ThrowExpected("a key such as \"12\" or \"30% 12 OutBack\"", text);
    }
    key.value = words.front();
    if (words.size() == 2) {
        key.ease = Parse<Ease>(words.back());
    }
    return key;
}

void SpreadUntimed(std::vector<KeyList::Key>& keys) {
    // Fixing both ends first means that each untimed key between them has a timed one on either
    // side.
    if (keys.front().time == Untimed) {
        keys.front().time = 0;
    }
    if (keys.back().time == Untimed) {
        keys.back().time = 1;
    }
    for (auto key = std::next(keys.begin()); key != keys.end(); ++key) {
        if (key->time == Untimed) {
            const auto timed = std::find_if(key, keys.end(), [](const auto& each) { return each.time != Untimed; });
            // Takes one step of the remaining gap. Between 0 and 0.9, two untimed keys get 0.3, a
            // third of the way, then 0.6, half of the rest.
            key->time = Lerp(std::prev(key)->time, timed->time, 1 / float(timed - key + 1));
        }
    }
}

} // namespace

void ParseValue(std::string_view text, KeyTime& value) {
    const float percent = text.ends_with('%') ? Parse<float>(text.substr(0, text.size() - 1)) : -1;
    // Written as a negation so that NaN fails too; a missing "%" arrives here as -1.
    if (!(percent >= 0 && percent <= 100)) {
        ThrowExpected("a time from 0% to 100%", text);
    }
    value.fraction = percent / 100;
}

std::vector<KeyList::Key> KeyList::Read(std::string_view text, Kind kind) {
    std::vector<Key> keys;
    // Including the end makes empty text or a trailing comma yield an empty key, which `ReadKey`
    // refuses.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        keys.push_back(ReadKey(text.substr(start, end - start)));
        start = end + 1;
    }
    if (kind == Kind::Stepped) {
        // Repeating the last value at 1 gives it a span: "a, b" changes at 0.5 instead of reaching
        // b only at the end.
        keys.push_back({.time = 1, .value = keys.back().value});
    }
    SpreadUntimed(keys);
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
        ThrowExpected("keys in order of time", text);
    }
    return keys;
}
