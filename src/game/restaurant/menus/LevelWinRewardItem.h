#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

/// A reward of the win menu, which flies in on an arc from where it is won to where it is shown, growing as it comes.
class LevelWinRewardItem : public Component {
public:
    static void Describe(Schema<LevelWinRewardItem>& schema);

    void Hide() { GetObject().SetLocalScale(0.0f); }
    void Show();
    bool IsShown() const { return _shown; }

private:
    Routine CoFly(Time::Ticks startTime);

    Ref<Object> _startTransform;
    float _duration = 0.6f;
    bool _shown = false;
    Vec3 _startPosition{0};
    Vec3 _endPosition{0};
};

/// A reward whose icon runs through its frames once it has been shown.
class LevelWinRewardStar final : public LevelWinRewardItem {
public:
    static void Describe(Schema<LevelWinRewardStar>& schema);

    void OnUpdate() override;

private:
    bool _star = true;
    Ref<Image> _starIcon;
    std::vector<Asset<Sprite>> _stars;
    /// Frames of the game per frame of the icon.
    int _divis = 5;
    int _currentFrame = 0;
    int _skip = 0;
};
