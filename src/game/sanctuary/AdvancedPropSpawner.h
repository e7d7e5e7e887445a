#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Habitat;

/// How many copies of a prop to scatter: from the minimum up to, but not including, the maximum.
struct PropVariance {
    static void Describe(Schema<PropVariance>& schema);

    int GetAmount() const;

    int _minimumSpawn = 5;
    int _maximumSpawn = 10;
};

/// One kind of prop to scatter, and how many.
struct PropSpawnerReference {
    static void Describe(Schema<PropSpawnerReference>& schema);

    Template _prop;
    PropVariance _variance;
};

/// Scatters litter, puddles and weeds over a habitat's free prop spots for the keepers to clear. It waits for the
/// habitat, and keepers ask it to scatter again once they have tidied up.
class AdvancedPropSpawner final : public Component {
public:
    static void Describe(Schema<AdvancedPropSpawner>& schema);

    /// The one enabled last; empty while none is.
    static Ref<AdvancedPropSpawner> Instance() { return _instance; }

    void ReScatterProps();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoScatter();

    static inline Ref<AdvancedPropSpawner> _instance;

    Ref<Habitat> _habitat;
    std::vector<PropSpawnerReference> _props;
};
