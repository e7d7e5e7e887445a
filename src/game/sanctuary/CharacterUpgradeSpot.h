#pragma once

#include "engine/scene/Component.h"

class Habitat;

/// A spot of a habitat that keepers may use only once a renovation of that habitat is done.
class CharacterUpgradeSpot final : public Component {
public:
    static void Describe(Schema<CharacterUpgradeSpot>& schema);

    /// Makes the spot available when its renovation is done; a spot never becomes unavailable again.
    void Init();
    bool Available() const { return _available; }
    const std::string& UpgradeNeeded() const { return _upgradeNeeded; }

private:
    std::string _upgradeNeeded;
    Ref<Habitat> _habitat;
    bool _available = false;
};
