#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Image;
class Sprite;

/// The pictures that yard characters think of, found by name: "Icon_" and the thought's name.
class ThoughtPool final : public Component {
public:
    static void Describe(Schema<ThoughtPool>& schema);

    static Ref<ThoughtPool> Instance() { return _instance; }

    /// The first picture stands in for a missing one.
    Asset<Sprite> GetThought(std::string_view name) const;

    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<ThoughtPool> _instance;

    std::vector<Asset<Sprite>> _thoughts;
    std::map<std::string, Asset<Sprite>, std::less<>> _thoughtsByName;
};

/// A thought bubble over a yard character's head, which pops in with a picture for a while.
class ThoughtController final : public Component {
public:
    static constexpr float PopSeconds = 0.25f;

    static void Describe(Schema<ThoughtController>& schema);

    /// Thinks of it now and then, by the chance of thinking.
    void CheckThink(std::string thought, bool flipped);
    void TapThink(std::string thought, bool flipped);
    Routine DoThoughts(std::string thought, bool flipped);
    /// Ends a thought at once.
    void DontThink();
    /// Turns the picture the way the character faces, and folds the bubble up; answers the bubble's open scale.
    Vec2 SetFlip(bool flipped);
    bool Thinking() const { return _thinking; }

    void OnEnable() override;

private:
    void FoldAway();
    void Folded();

    Ref<Object> _thoughtBubble;
    Ref<Image> _thought;
    float _chanceOfThinking = 0;
    int _minimumTime = 2;
    int _variance = 2;
    bool _isDog = false;
    bool _thinking = false;
};
