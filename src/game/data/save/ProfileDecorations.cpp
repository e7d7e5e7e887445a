/*
 * Loads the decoration sets and keeps track of which are unlocked and which is in use. Loading has
 * two passes: icons one by one to find how many sets exist, then the other pieces of every set at
 * once. Both passes share the counter `_spritesAwaited`, which goes up with each request and down
 * with each answer, and the routine resumes when it is back at 0.
 */
#include "engine/assets/Json.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"

namespace PlayerData {
namespace {

/// All but the icon, which comes first because it tells whether the set exists.
constexpr std::pair<std::string_view, Asset<Sprite> DecorationSet::*> Pieces[] = {
    {"Holder.png", &DecorationSet::holder},       {"House.png", &DecorationSet::houseButton},
    {"Lotto.png", &DecorationSet::lottoButton},   {"Mansion.png", &DecorationSet::mansionButton},
    {"Pinata.png", &DecorationSet::pinataButton}, {"Shop.png", &DecorationSet::shopButton},
    {"TopBar.png", &DecorationSet::topBar},
};

std::string SpriteName(int index, std::string_view piece) {
    return fmt::format("DecorationSet{}_{}", index, piece);
}

} // namespace

Routine Profile::CreateDecorationSets(SpriteSource source) {
    if (DecorationsAreLoaded()) {
        co_return;
    }
    const auto allAnswered = [this] { return _spritesAwaited == 0; };
    const auto addSet = [this](const Asset<Sprite>& icon) {
        if (icon) {
            DecorationSets.push_back({.icon = icon});
        }
        --_spritesAwaited;
    };
    // Ends at the first icon that adds no set.
    for (int index = 0; index == std::ssize(DecorationSets); ++index) {
        // Counted before the request, so that an answer given during the call finds the counter
        // already raised.
        ++_spritesAwaited;
        source(SpriteName(index, "Icon.png"), {this, addSet});
        // Waiting for each icon keeps a set's position equal to its number. With icons 0 and 1
        // present, the request for icon 2 adds nothing, the size stays 2, and index 3 ends the
        // loop.
        co_await Until(allAnswered);
    }
    for (int index = 0; index < std::ssize(DecorationSets); ++index) {
        for (const auto& [name, type] : Pieces) {
            TrackGrabbedDecorations(source, name, index, type);
        }
    }
    co_await Until(allAnswered);
    *_decorationsAreLoaded = true;
}

void Profile::TrackGrabbedDecorations(SpriteSource source, std::string_view spriteName, int index,
                                      DecorationType type) {
    // Looks the set up by index when the sprite arrives. A null answer is stored and counted too,
    // so a missing piece does not hold up the loading.
    const auto keep = [this, index, type](const Asset<Sprite>& sprite) {
        DecorationSets[index].*type = sprite;
        --_spritesAwaited;
    };
    ++_spritesAwaited;
    source(SpriteName(index, spriteName), {this, keep});
}

bool Profile::DecorationSetIsUnlocked(int index) const {
    return std::ranges::count(_saved.unlockedDecorationSets, index) > 0;
}

void Profile::UnlockDecorationSet(int index) {
    if (!DecorationSetIsUnlocked(index)) {
        _saved.unlockedDecorationSets.push_back(index);
        Write(SaveKeys::UnlockedDecorationSets, Json::ToText(_saved.unlockedDecorationSets));
    }
}

void Profile::SetCurrentDecorationSet(int index) {
    // The exchange stores the new index and yields the old one, so choosing the same set again
    // writes nothing.
    if (std::exchange(_saved.currentDecorationSet, index) != index) {
        Write(SaveKeys::CurrentDecorationSet, std::to_string(index));
    }
}

} // namespace PlayerData
