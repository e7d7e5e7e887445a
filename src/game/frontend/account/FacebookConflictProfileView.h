#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct ProfileConflictInfo;

/// One of the two profiles that a social login can lead to, as the player would recognise it: how many chef hats it
/// holds, how far it has come and when it began.
class FacebookConflictProfileView final : public Component {
public:
    static void Describe(Schema<FacebookConflictProfileView>& schema);

    void Setup(const ProfileConflictInfo& info);

private:
    void ShowHouse(int house);

    Ref<Label> _chefHatsAmountLabel;
    Ref<Image> _houseImage;
    Ref<Label> _currentHouseLabel;
    Ref<Label> _lastLevelBeatLabel;
    Ref<Label> _createdLabel;
};
