#pragma once

#include "engine/ui/Image.h"

/// One expression of a character.
struct MoodSprite {
    static void Describe(Schema<MoodSprite>& schema);

    std::string mood;
    Asset<Sprite> sprite;
};

/// A speaker's portrait: a base picture, and an expression for each mood that is laid over it.
class NarrativeCharacter final : public Component {
public:
    static void Describe(Schema<NarrativeCharacter>& schema);

    const std::string& CharacterName() const { return _characterName; }
    /// The base portrait.
    Ref<Image> GetImage() const { return GetComponent<Image>(); }

    bool HasMood(std::string_view mood) const { return FindMood(mood) != nullptr; }
    /// Empty, with a warning, for a mood that the character does not have.
    Asset<Sprite> GetSprite(std::string_view mood) const;

    /// Without a sprite, only the base portrait shows.
    void SetSprite(Asset<Sprite> sprite);
    void SetSprite(std::string_view mood) { SetSprite(GetSprite(mood)); }

private:
    const MoodSprite* FindMood(std::string_view mood) const;

    std::string _characterName;
    Ref<Image> _expression;
    std::vector<MoodSprite> _moods;
};
