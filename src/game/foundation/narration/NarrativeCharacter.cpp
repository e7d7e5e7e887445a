/*
 * Picks the sprite for a mood by name and lays it over the base portrait, falling back to the bare
 * portrait when the character has no such mood.
 */
#include "game/foundation/narration/NarrativeCharacter.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

#include <algorithm>

REGISTER_COMPONENT(NarrativeCharacter);

void MoodSprite::Describe(Schema<MoodSprite>& schema) {
    schema.Required("mood", &MoodSprite::mood);
    schema.Required("sprite", &MoodSprite::sprite);
}

void NarrativeCharacter::Describe(Schema<NarrativeCharacter>& schema) {
    schema.Required("characterName", &NarrativeCharacter::_characterName);
    schema.Required("expression", &NarrativeCharacter::_expression);
    schema.Field("moods", &NarrativeCharacter::_moods);
}

Asset<Sprite> NarrativeCharacter::GetSprite(std::string_view mood) const {
    if (const MoodSprite* found = FindMood(mood)) {
        return found->sprite;
    }
    // Both cases return an empty sprite; only the warning differs, to tell a character with no
    // moods at all from one that lacks this mood.
    if (_moods.empty()) {
        Log::Warning("No mood sprites found for charcater {}. Base image will always be used.", _characterName);
    } else {
        Log::Warning("Image {} not found for character {} using base instead.", mood, _characterName);
    }
    return {};
}

void NarrativeCharacter::SetSprite(Asset<Sprite> sprite) {
    // This test has to come before the move below, which may leave the sprite empty. Without a
    // sprite the whole overlay object is switched off.
    _expression->GetObject().SetActive(bool(sprite));
    _expression->SetSprite(std::move(sprite));
}

const MoodSprite* NarrativeCharacter::FindMood(std::string_view mood) const {
    // The name has to match exactly, and the first of several equal moods wins. The pointer leads
    // into _moods, so it holds only while that vector is unchanged.
    const auto found = std::ranges::find(_moods, mood, &MoodSprite::mood);
    return found == _moods.end() ? nullptr : &*found;
}
