#pragma once

#include "engine/scene/Component.h"

class Habitat;

/// Where a keeper hammers away at a renovated feature, once that renovation is done.
class HammerSpot final : public Component {
public:
    static void Describe(Schema<HammerSpot>& schema);

    /// Makes the spot available when its renovation is done; a spot never becomes unavailable again.
    void Init();
    bool Available() const { return _available; }
    /// The keeper's animation while hammering here.
    const std::string& HammerAnim() const { return _hammerAnim; }
    /// The keeper faces the other way.
    bool Flip() const { return _flip; }

private:
    std::string _hammerAnim;
    std::string _upgradeNeeded;
    Ref<Habitat> _habitat;
    bool _flip = false;
    bool _available = false;
};
