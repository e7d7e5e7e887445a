#pragma once

#include "engine/scene/Component.h"

class EventSystem;

/// Switches off every tap, drag and the back key while a sequence plays. It is one switch, not a counter.
class InputLocker final : public Component {
public:
    enum class LockState { Unlocked, Locked };

    static void Describe(Schema<InputLocker>& schema);

    static Ref<InputLocker> Instance() { return _instance; }

    void Lock() { SetState(LockState::Locked); }
    void Unlock() { SetState(LockState::Unlocked); }
    bool IsLocked() const { return _state == LockState::Locked; }

    void OnCreate() override { _instance = this; }

private:
    void SetState(LockState state);

    static inline Ref<InputLocker> _instance;

    Ref<EventSystem> _eventSystem;
    LockState _state = LockState::Unlocked;
};
