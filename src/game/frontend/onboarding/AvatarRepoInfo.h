#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/DataAsset.h"
#include "game/foundation/Singleton.h"

class Sprite;

/// One picture that a player may take as their avatar. Its index is its place in the repository's list.
class AvatarItemInfo final : public DataAsset {
public:
    static void Describe(Schema<AvatarItemInfo>& schema);

    const std::string& Id() const { return _id; }
    int Index() const { return _index; }
    bool Premium() const { return _premium; }
    const Asset<Sprite>& ItemSprite() const { return _itemSprite; }

private:
    std::string _id;
    int _index = 0;
    bool _premium = false;
    Asset<Sprite> _itemSprite;
};

/// A frame around the avatar, and the mask that cuts the picture to its opening.
class AvatarFrameInfo final : public DataAsset {
public:
    static void Describe(Schema<AvatarFrameInfo>& schema);

    const std::string& Id() const { return _id; }
    int Index() const { return _index; }
    bool Premium() const { return _premium; }
    const Asset<Sprite>& FrameSprite() const { return _frameSprite; }
    const Asset<Sprite>& MaskSprite() const { return _maskSprite; }

private:
    std::string _id;
    int _index = 0;
    bool _premium = false;
    Asset<Sprite> _frameSprite;
    Asset<Sprite> _maskSprite;
};

/// All avatar pictures and frames, in the order in which they are offered. The saved avatar names them by place.
class AvatarRepoInfo final : public Singleton<AvatarRepoInfo> {
public:
    static void Describe(Schema<AvatarRepoInfo>& schema);

    /// Empty outside the list.
    Ref<AvatarItemInfo> GetAvatarInfoAtIndex(int index) const;
    Ref<AvatarFrameInfo> GetAvatarFrameAtIndex(int index) const;
    /// The first with that id; empty when there is none.
    Ref<AvatarItemInfo> GetAvatarItemInfo(std::string_view id) const;

    int GetNumAvatarItems() const { return int(_avatarItems.size()); }
    int GetNumAvatarFrames() const { return int(_avatarFrames.size()); }
    const std::vector<Ref<AvatarItemInfo>>& GetAllAvatars() const { return _avatarItems; }
    std::vector<Ref<AvatarItemInfo>> GetAllPremiumAvatars() const;
    std::vector<Ref<AvatarItemInfo>> GetAllNonPremiumAvatars() const;

    /// Each record's index is its place in its list.
    void Validate() const override;

private:
    std::vector<Ref<AvatarItemInfo>> _avatarItems;
    std::vector<Ref<AvatarFrameInfo>> _avatarFrames;
};
