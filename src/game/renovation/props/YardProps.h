#pragma once

#include "game/renovation/props/Prop.h"

#include <vector>

/// A prop placed on its cell in the scene takes up the cell as one placed by code does.
void AttachPlaced(Prop& prop);

/// A weed in the lawn: pulled, it frees its cell and is gone.
class Weed final : public Prop {
public:
    static void Describe(Schema<Weed>& schema);

    void DoAction() override;
    void OnStart() override;
};

/// A bird house whose feeder a character fills with seed.
class BirdHouse final : public Prop {
public:
    static void Describe(Schema<BirdHouse>& schema);

    void DoAction() override;
    void OnStart() override;
    /// Fills the feeder for a while, then empties it again.
    Routine SeedTimer();

private:
    std::vector<Ref<Object>> _feederProps;
    RoutineHandle _seedTimer;
};
