/*
 * Runs an avatar tile that is either a button in the HUD or one of a row of choices, as _state
 * says. In a row, SetAvatar supplies the picture, the parent and the menu, and a tap moves the
 * selection here and tells that menu. Unselected tiles are scaled on update by their distance from
 * the focus, while a tween scales the selected one. In the HUD, OnStart loads the saved avatar and
 * a tap opens the selection pop-up.
 */
#include "game/frontend/onboarding/AvatarHolder.h"

#include "engine/platform/DeviceClock.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/onboarding/AvatarRepoInfo.h"
#include "game/frontend/onboarding/AvatarSelectionPopUp.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"

REGISTER_COMPONENT(AvatarHolder);

namespace {

constexpr float RestingScale = 1.5f;
constexpr float ThrobScale = 1.8f;
constexpr float ThrobSeconds = 1;
constexpr Color Lit{1, 1, 1, 1};
constexpr Color Dimmed{0.5f, 0.5f, 0.5f, 1};
/// Closer than this to the focus counts as at it.
constexpr float NearestDistance = 10;
/// A second change of avatar waits this long for the first to be saved.
constexpr double SecondsBetweenChanges = 5;

/// 1 at the focus, shrinking away from it.
float ShrinkAt(float distance) {
    // At distance 10 this gives almost exactly 1, at 500 about 0.62 and at 1000 about 0.26.
    return 1.008f - 0.0008f * distance + 0.000000048f * distance * distance;
}

} // namespace

void AvatarHolder::Describe(Schema<AvatarHolder>& schema) {
    schema.Required("frameImage", &AvatarHolder::_frameImage);
    schema.Required("avatarImage", &AvatarHolder::_avatarImage);
    schema.Required("avatarMask", &AvatarHolder::_avatarMask);
    schema.Field("state", &AvatarHolder::_state);
    schema.Handler("ButtonSelected", &AvatarHolder::ButtonSelected);
}

void AvatarHolder::CentreOn(Object& content, const AvatarHolder& tile) {
    const Ref<Object> viewport = content.Parent();
    // Content 2000 wide in a viewport of 800 can scroll by 1200; content that fits, or has no
    // parent, cannot scroll at all.
    const float farthest = viewport ? std::max(content.Size().x - viewport->Size().x, 0.0f) : 0.0f;
    const float x = tile.GetObject().LocalPosition().x - CentreX;
    Vec3 position = content.LocalPosition();
    // Negative because the content moves left to reveal tiles further right. With a limit of 1200,
    // a tile that asks for 1500 gets -1200, so no gap opens past the end.
    position.x = -std::clamp(x, 0.0f, farthest);
    content.SetLocalPosition(position);
}

void AvatarHolder::SetRightOffset(Object& rect, float offset) {
    const Vec2 pivot = rect.Pivot();
    Vec2 size = rect.SizeDelta();
    Vec2 position = rect.AnchoredPosition();
    // The left edge is worked out first and then held still while the width changes. With width
    // 200, pivot 0.5 and position 100 the left edge is 0; an offset of 300 gives width 300 and
    // position 150, and the edge is still 0.
    const float left = position.x - size.x * pivot.x;
    size.x = offset - left;
    position.x = left + size.x * pivot.x;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void AvatarHolder::SetSelected(bool selected) {
    _isSelected = selected;
    Object& tile = GetObject();
    if (selected) {
        // The tween swings back and forth without end, so it has to be killed on deselection and
        // in OnDestroy. OnUpdate leaves selected tiles alone, otherwise both would write the
        // scale.
        _throb =
            Tween::Scale(tile, ThrobScale, ThrobSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::YoYo);
    } else {
        // Killed before the scale is reset, since a live tween would overwrite the resting size.
        Tween::KillAll(tile);
        tile.SetLocalScale(Vec2(RestingScale));
    }
    _frameImage->SetColor(selected ? Lit : Dimmed);
    _avatarImage->SetColor(selected ? Lit : Dimmed);
}

void AvatarHolder::SetAvatar(const AvatarItemInfo& info, AvatarState state, int numAvatars, Object& parent,
                             ChooseTutorialCharMenu& menu) {
    SetAvatar(info);
    SetList(state, numAvatars, parent);
    GetObject().SetName(info.Id());
    // ButtonSelected calls this menu only in the Tutorial state, so that is the state to pass to
    // this overload.
    _tutorialMenu = menu;
}

void AvatarHolder::SetAvatar(const AvatarItemInfo& info, AvatarState state, int numAvatars, Object& parent,
                             AvatarSelectionPopUp& menu) {
    SetAvatar(info);
    SetList(state, numAvatars, parent);
    GetObject().SetName(info.Id());
    // Reached only in the Selection state, for the same reason.
    _selectionMenu = menu;
}

void AvatarHolder::SetAvatar(const AvatarItemInfo& info) {
    _avatarImage->SetSprite(info.ItemSprite());
    _index = info.Index();
}

void AvatarHolder::SetFrame(const AvatarFrameInfo& frame) {
    _frameImage->SetSprite(frame.FrameSprite());
    _avatarMask->SetSprite(frame.MaskSprite());
}

void AvatarHolder::SetList(AvatarState state, int numAvatars, Object& parent) {
    _state = state;
    _numAvatars = numAvatars;
    _parent = parent;
}

void AvatarHolder::ButtonSelected() {
    switch (_state) {
    case AvatarState::Tutorial:
        // This tile is normally among the children being deselected, so its own selection must
        // follow, or it would be dimmed again. The menu is told last, when the row already shows
        // the new choice.
        DeselectSiblings(0, _numAvatars);
        SetSelected(true);
        if (_tutorialMenu) {
            _tutorialMenu->SelectAvatar(*this);
        }
        break;
    case AvatarState::Selection:
        DeselectSiblings(0, _numAvatars);
        SetSelected(true);
        if (_selectionMenu) {
            _selectionMenu->SelectAvatar(*this);
        }
        break;
    case AvatarState::HUD: OpenSelection(); break;
    case AvatarState::PremiumSelection: break;
    }
}

void AvatarHolder::DeselectSiblings(int first, int count) const {
    if (!_parent) {
        return;
    }
    // The range is cut to the children that exist: a count of 12 with 10 children stops after the
    // tenth. Children that are not avatar tiles are skipped.
    const int end = std::min(first + count, int(_parent->ChildCount()));
    for (int place = first; place < end; ++place) {
        if (const Ref<AvatarHolder> tile = _parent->Child(place).GetComponent<AvatarHolder>()) {
            tile->SetSelected(false);
        }
    }
}

void AvatarHolder::OpenSelection() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (!profile) {
        return;
    }
    const DateTime lastChange = profile->AvatarDataInfo().LastChange;
    // After 3 seconds the tap brings the saving alert; from exactly 5 seconds on it opens the
    // selection.
    if ((DeviceClock::UtcNow() - lastChange).TotalSeconds() >= SecondsBetweenChanges) {
        AvatarSelectionPopUp::Show(*this);
        return;
    }
    AlertPop::Show({.id = "avatarSaving",
                    .title = Utils::Localize("Avatar_Saving_Title"),
                    .message = Utils::Localize("Avatar_Saving_Desc"),
                    .width = AlertPop::UsualWidth,
                    .buttons = {Utils::Localize("OK")}},
                   true);
}

void AvatarHolder::OnStart() {
    // Tiles in a row get their picture through SetAvatar, so only the HUD tile reads the profile.
    if (_state != AvatarState::HUD) {
        return;
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const Ref<AvatarRepoInfo> repo = AvatarRepoInfo::Instance();
    if (!profile || !repo) {
        return;
    }
    const PlayerData::AvatarData& saved = profile->AvatarDataInfo();
    _avatarItemInfo = repo->GetAvatarInfoAtIndex(saved.AvatarIndex);
    _avatarFrameInfo = repo->GetAvatarFrameAtIndex(saved.AvatarFrameIndex);
    // The picture and the frame are applied independently, so if one is not found the other still
    // appears.
    if (_avatarItemInfo) {
        SetAvatar(*_avatarItemInfo);
    }
    if (_avatarFrameInfo) {
        SetFrame(*_avatarFrameInfo);
    }
}

void AvatarHolder::OnUpdate() {
    if (_state != AvatarState::HUD && !_isSelected && _parent) {
        ScaleByDistance();
    }
}

void AvatarHolder::ScaleByDistance() {
    const float contentX = _parent->LocalPosition().x;
    const float tileX = GetObject().LocalPosition().x;
    // If the content lies 600 from the focus position and the tile is at 500, the distance is 100
    // and the scale about 1.39. The lower limit of 10 stops the formula from going noticeably
    // above 1 close to the focus.
    const float distance = std::max(std::abs(std::abs(contentX - FocusX) - tileX), NearestDistance);
    const float scale = RestingScale * ShrinkAt(distance);
    GetObject().SetLocalScale(Vec2(scale));
}

void AvatarHolder::OnDestroy() {
    // A selected tile's endless tween would otherwise still be aimed at an object that is going
    // away.
    Tween::KillAll(GetObject());
}
