#pragma once

#include "engine/core/Ref.h"

/// Starts and watches the piggy bank. No piggy bank runs yet, so there is none.
class PiggyBankWatcher final : public Owner {
public:
    static Ref<PiggyBankWatcher> Instance() { return nullptr; }

    void StartPiggyBank() {}
};
