#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "game/restaurant/level/BoostType.h"

class Animator;

/// The badge of one boost that the round has. Badges that turn on together come in one after another.
class ActiveBoostDisplay final : public Component {
public:
    /// Between two badges that come in together.
    static constexpr float ShowInterval = 1.25f;

    static void Describe(Schema<ActiveBoostDisplay>& schema);

    /// Shows the badge once the round has its boost; once shown, it stays.
    void UpdateAppearance(float baseWait);
    void Evaluate() { UpdateAppearance(0.5f); }

    void OnStart() override;
    void OnDestroy() override;

private:
    Routine CoShow(float wait);

    BoostType _boostType = BoostType::Unknown;
    Ref<Animator> _animator;
    bool _isEnabled = false;
    /// Counted among those waiting to come in.
    bool _isWaiting = false;

    /// How many badges are waiting to come in.
    static inline UntilReset<int> _numShowing{0};
};
