#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class AvatarFrameInfo;
class AvatarItemInfo;
class AvatarSelectionPopUp;
class ChooseTutorialCharMenu;
class Image;

/// One avatar picture in its frame: a tile of the list in the onboarding menu or the avatar pop-up, or the player's own
/// avatar on the HUD, which opens the pop-up. A tile in a list grows as it nears the list's middle, and the selected
/// one throbs.
class AvatarHolder final : public Component {
public:
    enum class AvatarState { Tutorial = 0, HUD = 1, Selection = 2, PremiumSelection = 3 };

    static void Describe(Schema<AvatarHolder>& schema);

    /// Where a list's tiles are at their largest, from the left of the list's viewport.
    static constexpr float FocusX = 750;
    /// From one tile of a list to the next, as the lists' layouts place them.
    static constexpr float TileSpacing = 250;
    /// Centring a tile brings it this far from the viewport's left.
    static constexpr float CentreX = 740;
    /// A list that is centred on `tile`, as far as its ends allow: it never scrolls past its first or last place.
    static void CentreOn(Object& content, const AvatarHolder& tile);
    /// Moves the right edge of a list's rectangle to `offset` from its right anchor, keeping its left edge, which
    /// sets how far the list scrolls.
    static void SetRightOffset(Object& rect, float offset);

    bool Selected() const { return _isSelected; }
    void SetSelected(bool selected);

    /// A tile of the onboarding list, or of the pop-up's. It takes the picture's id as its name.
    void SetAvatar(const AvatarItemInfo& info, AvatarState state, int numAvatars, Object& parent,
                   ChooseTutorialCharMenu& menu);
    void SetAvatar(const AvatarItemInfo& info, AvatarState state, int numAvatars, Object& parent,
                   AvatarSelectionPopUp& menu);
    /// The picture alone.
    void SetAvatar(const AvatarItemInfo& info);
    void SetFrame(const AvatarFrameInfo& frame);

    void ButtonSelected();

    AvatarState State() const { return _state; }
    /// The shown picture's index in the repository.
    int Index() const { return _index; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetList(AvatarState state, int numAvatars, Object& parent);
    /// Clears the selection of the tiles at these places of the list.
    void DeselectSiblings(int first, int count) const;
    void OpenSelection();
    void ScaleByDistance();

    Ref<Image> _frameImage;
    Ref<Image> _avatarImage;
    Ref<Image> _avatarMask;
    AvatarState _state = AvatarState::Tutorial;
    bool _isSelected = false;
    int _numAvatars = 0;
    int _index = 0;
    Ref<AvatarItemInfo> _avatarItemInfo;
    Ref<AvatarFrameInfo> _avatarFrameInfo;
    Ref<Object> _parent;
    Ref<ChooseTutorialCharMenu> _tutorialMenu;
    Ref<AvatarSelectionPopUp> _selectionMenu;
    Tween _throb;
};
