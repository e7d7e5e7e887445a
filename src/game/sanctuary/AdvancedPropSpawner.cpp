/*
 * Fills a habitat's free spots with random numbers of props. Enabling the spawner registers it as
 * the shared instance and starts CoScatter, and ReScatterProps starts the same routine again
 * later. Each run only adds props to spots that are still free and removes none.
 */
#include "game/sanctuary/AdvancedPropSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/Habitat.h"

REGISTER_COMPONENT(AdvancedPropSpawner);

void PropVariance::Describe(Schema<PropVariance>& schema) {
    schema.Field("minimumSpawn", &PropVariance::_minimumSpawn);
    schema.Field("maximumSpawn", &PropVariance::_maximumSpawn);
}

int PropVariance::GetAmount() const {
    // The defaults of 5 and 10 give 5 to 9 copies.
    return Random::Shared().Range(_minimumSpawn, _maximumSpawn);
}

void PropSpawnerReference::Describe(Schema<PropSpawnerReference>& schema) {
    schema.Field("prop", &PropSpawnerReference::_prop);
    schema.Field("variance", &PropSpawnerReference::_variance);
}

void AdvancedPropSpawner::Describe(Schema<AdvancedPropSpawner>& schema) {
    schema.Field("habitat", &AdvancedPropSpawner::_habitat);
    schema.Field("props", &AdvancedPropSpawner::_props);
}

void AdvancedPropSpawner::OnEnable() {
    _instance = this;
    StartRoutine(CoScatter());
}

void AdvancedPropSpawner::OnDisable() {
    // Another spawner may have been enabled since; if so, its registration must survive this one's
    // disabling.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void AdvancedPropSpawner::ReScatterProps() {
    StartRoutine(CoScatter());
}

Routine AdvancedPropSpawner::CoScatter() {
    // Spots are not queried until the habitat is set and initialized.
    co_await Until([this] { return _habitat && _habitat->IsInitialized(); });
    for (const PropSpawnerReference& reference : _props) {
        if (!reference._prop) {
            continue;
        }
        if (_habitat->GetPropSpotAmount() == 0) {
            co_return;
        }
        const int count = reference._variance.GetAmount();
        // Free spots are counted again before each copy, so a roll of 7 stops early when the spots
        // run out.
        for (int i = 0; i < count && _habitat->GetPropSpotAmount() > 0; ++i) {
            const Ref<Prop> prop = reference._prop.Instantiate<Prop>(GetObject());
            if (!prop) {
                Log::Error("The prop {} has no Prop to place", reference._prop.Name());
                // Further copies of the same template would fail alike, so the loop moves on to
                // the next prop.
                break;
            }
            const Ref<Object> spot = _habitat->ClaimPropSpot(prop);
            prop->AttachToSpot(*spot, _habitat);
        }
    }
}
