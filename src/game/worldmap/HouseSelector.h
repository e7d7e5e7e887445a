#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class Button;
class Image;

/// One house on the selector strip. The selected one breathes.
class HouseSelectorButton final : public Component {
public:
    static void Describe(Schema<HouseSelectorButton>& schema);

    void Select();
    void Deselect();
    /// A locked house shows its lock and cannot be tapped.
    void SetLocked(bool locked);
    /// For a house still to come: shows that instead of the lock.
    void ComingSoon();

    int HouseNumber() const { return _houseNumber; }
    bool IsSelected() const { return _isSelected; }

private:
    int _houseNumber = 0;
    Ref<Image> _houseIcon;
    Ref<Object> _lockIcon;
    Ref<Object> _comingSoon;
    Ref<Button> _button;
    bool _isSelected = false;
    Tween _breath;
};

/// A strip of house buttons that scrolls one house at a time, keeping the chosen one in the middle of its viewport.
class HouseSelector final : public Component {
public:
    static void Describe(Schema<HouseSelector>& schema);

    void OnStart() override;

    /// Centres button i and selects it; an index past the last button is refused.
    void ScrollToIndex(int index);
    void ScrollLeft() { ScrollTo(_scrollIndex - 1); }
    void ScrollRight() { ScrollTo(_scrollIndex + 1); }

    int ScrollIndex() const { return _scrollIndex; }
    std::vector<Ref<HouseSelectorButton>> Buttons() const;

private:
    void ScrollTo(int index);

    Ref<Object> _viewport;
    Ref<Object> _content;
    Ref<Object> _leftButton;
    Ref<Object> _rightButton;
    float _viewportWidth = 0;
    float _contentWidth = 0;
    int _scrollIndex = 0;
};
