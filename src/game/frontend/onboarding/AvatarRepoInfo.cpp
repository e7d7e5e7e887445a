/*
 * Registers the avatar pictures, the frames and the repository that lists them, and ties their
 * fields to the names used in the data. Lookups by place share one bounds check, while the lookup
 * by id and the split into premium and free pictures walk the list in order. Validate makes a
 * record's own index equal its place, and the menus lean on that: the index a tile reports is
 * saved in the profile and later used as a place.
 */
#include "game/frontend/onboarding/AvatarRepoInfo.h"

#include "engine/assets/ContentError.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

#include <fmt/core.h>

REGISTER_DATA_ASSET(AvatarItemInfo);
REGISTER_DATA_ASSET(AvatarFrameInfo);
REGISTER_COMPONENT(AvatarRepoInfo);

namespace {

// Of a list of 5, index 4 gives the last record, while 5 and -1 give an empty reference.
template <class Info>
Ref<Info> At(const std::vector<Ref<Info>>& infos, int index) {
    return index >= 0 && index < int(infos.size()) ? infos[index] : nullptr;
}

// Throws at the first mismatch, counting from 0. Indices 0, 2, 1 fail at place 1, which holds 2;
// duplicates such as 0, 1, 1 fail at place 2.
template <class Info>
void CheckIndices(const std::vector<Ref<Info>>& infos) {
    for (int place = 0; place < int(infos.size()); ++place) {
        if (infos[place]->Index() != place) {
            throw ContentError(fmt::format("\"{}\" has the index {} but is number {} of its list", infos[place]->Id(),
                                           infos[place]->Index(), place));
        }
    }
}

} // namespace

void AvatarItemInfo::Describe(Schema<AvatarItemInfo>& schema) {
    schema.Required("id", &AvatarItemInfo::_id);
    schema.Required("index", &AvatarItemInfo::_index);
    schema.Field("premium", &AvatarItemInfo::_premium);
    schema.Required("itemSprite", &AvatarItemInfo::_itemSprite);
}

void AvatarFrameInfo::Describe(Schema<AvatarFrameInfo>& schema) {
    schema.Required("id", &AvatarFrameInfo::_id);
    schema.Required("index", &AvatarFrameInfo::_index);
    schema.Field("premium", &AvatarFrameInfo::_premium);
    schema.Required("frameSprite", &AvatarFrameInfo::_frameSprite);
    schema.Required("maskSprite", &AvatarFrameInfo::_maskSprite);
}

void AvatarRepoInfo::Describe(Schema<AvatarRepoInfo>& schema) {
    schema.Required("avatarItems", &AvatarRepoInfo::_avatarItems);
    schema.Required("avatarFrames", &AvatarRepoInfo::_avatarFrames);
}

Ref<AvatarItemInfo> AvatarRepoInfo::GetAvatarInfoAtIndex(int index) const {
    return At(_avatarItems, index);
}

Ref<AvatarFrameInfo> AvatarRepoInfo::GetAvatarFrameAtIndex(int index) const {
    return At(_avatarFrames, index);
}

Ref<AvatarItemInfo> AvatarRepoInfo::GetAvatarItemInfo(std::string_view id) const {
    const auto found = std::ranges::find_if(_avatarItems, [id](const auto& item) { return item->Id() == id; });
    return found == _avatarItems.end() ? nullptr : *found;
}

// Places in the result are not repository indices: premium pictures at places 1 and 3 come back at
// 0 and 1, but their Index() still gives 1 and 3.
std::vector<Ref<AvatarItemInfo>> AvatarRepoInfo::GetAllPremiumAvatars() const {
    std::vector<Ref<AvatarItemInfo>> premium;
    std::ranges::copy_if(_avatarItems, std::back_inserter(premium), [](const auto& item) { return item->Premium(); });
    return premium;
}

std::vector<Ref<AvatarItemInfo>> AvatarRepoInfo::GetAllNonPremiumAvatars() const {
    std::vector<Ref<AvatarItemInfo>> free;
    std::ranges::copy_if(_avatarItems, std::back_inserter(free), [](const auto& item) { return !item->Premium(); });
    return free;
}

void AvatarRepoInfo::Validate() const {
    CheckIndices(_avatarItems);
    CheckIndices(_avatarFrames);
}
