#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

/// The tutorials. There are none yet, so none is ever in progress and no level waits for one.
class TutorialSystem final : public Component {
public:
    static bool TutorialInProgress() { return false; }

    /// Food burns, and patience drains, only while these are set.
    static inline UntilReset<bool> BurningEnabled{true};
    static inline UntilReset<bool> WaitTimesEnabled{true};

    void OnStart() override;
};
