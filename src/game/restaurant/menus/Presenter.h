#pragma once

#include "engine/assets/Assets.h"

#include <string_view>
#include <vector>

struct Rig;
class SkeletonGraphic;

/// The partner whom the player chose, who presents the menus around a level.
namespace Presenter {

/// Of Janet, Monica and Olivia, in that order, the one that the player chose; Janet when there is no choice.
const Asset<Rig>& ChooseRig(const std::vector<Asset<Rig>>& rigs);

/// Starts from the setup pose, plays `first` once and then loops `then`. An animation that the rig lacks is left out;
/// false when the rig has neither.
bool Present(SkeletonGraphic& character, std::string_view first, std::string_view then);

} // namespace Presenter
