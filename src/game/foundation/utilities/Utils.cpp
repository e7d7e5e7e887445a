/*
 * Holds unrelated helpers that keep no state of their own: they parse level addresses and shop
 * prices, pick a boost, work out a scroll position and quit the application. Number parsing is
 * left to `Strings`, so its errors reach the caller.
 */
#include "game/foundation/utilities/Utils.h"

#include "engine/core/Strings.h"
#include "engine/platform/NativeClass.h"
#include "engine/ui/ScrollView.h"
#include "providers/settings/Settings.h"

namespace {

constexpr std::string_view PriceCharacters = "0123456789.,";

/// As in "1,99" and "1.234,56", but not "1,234.56" or "1,234,567".
bool HasDecimalComma(std::string_view number) {
    // The count comes first: it guarantees that a separator is found, so the index is in range.
    return std::ranges::count(number, ',') == 1 && number[number.find_last_of(".,")] == ',';
}

} // namespace

std::array<int, 4> Utils::ParseLevelInfo(std::string_view address) {
    std::array<int, 4> numbers{};
    // The size is checked before the copy, so the transform cannot write past the four numbers.
    if (const std::vector<std::string> parts = Strings::Split(address, '.'); parts.size() == numbers.size()) {
        std::ranges::transform(parts, numbers.begin(), Strings::ParseInt);
    }
    return numbers;
}

// The goal decides first, then the limit. The timing matters in two cases: money without losing
// visitors, and likes without burning. A goal not listed here gives `Unknown`.
BoostType Utils::GetRecommendedBoost(std::string_view goal, std::string_view limit, bool isTimed) {
    using enum BoostType;
    const bool mustNotBurn = limit == "not_overcook";
    if (goal == "money") {
        if (limit == "not_away_visitors") {
            return isTimed ? TimeFreeze : InstaCook;
        }
        return mustNotBurn ? BurnProofer : PriceDoubler;
    }
    if (goal == "dishes") {
        return mustNotBurn ? BurnProofer : InstaCook;
    }
    if (goal == "likes") {
        if (mustNotBurn) {
            return isTimed ? TimeFreeze : BurnProofer;
        }
        return limit == "dont_use_trash" ? TimeFreeze : InstaCook;
    }
    return Unknown;
}

float Utils::SanitizePrice(std::string_view price) {
    std::string number(price);
    // Currency signs, letters and spaces go first, so that only digits and separators are left to
    // judge.
    std::erase_if(number, [](char letter) { return PriceCharacters.find(letter) == std::string_view::npos; });
    if (HasDecimalComma(number)) {
        // The grouping points must go before the comma becomes a point: "1.234,56" turns into
        // "1234,56" and then "1234.56".
        std::erase(number, '.');
        std::ranges::replace(number, ',', '.');
    } else {
        std::erase(number, ',');
    }
    return Strings::ParseFloat(number);
}

Vec2 Utils::GetSnapToPositionToBringChildIntoView(const ScrollView& view, const Object& child) {
    // Sizes and positions are read below, so the layout has to be settled first.
    Layout::SettleAll();
    const Object& viewport = *view.Viewport();
    const Rect content = view.Content()->LocalRect();

    // Where the middle of the view lies in the content when it is scrolled to either end.
    const Vec2 first = content.min + viewport.Size() / 2.0f;
    const Vec2 last = content.max - viewport.Size() / 2.0f;
    // Content smaller than the viewport puts `first` beyond `last`, and a clamp needs its bounds
    // in order. Content from 0 to 100 in a viewport of 300 gives 150 and -50, hence the range -50
    // to 150.
    const Vec2 middle = glm::clamp(Vec2(child.LocalPosition()), glm::min(first, last), glm::max(first, last));
    // The content must move opposite to the point it shows: with the viewport's centre at 0, a
    // middle of 250 needs the position -250.
    return viewport.LocalRect().Centre() - middle;
}

void Utils::QuitApp() {
    // The settings were checked against this machine's classes when they were read.
    NativeClass::Find(Settings::Current().quitHelperClass)->CallOnStatic("Instance", "AN_Exit");
}
