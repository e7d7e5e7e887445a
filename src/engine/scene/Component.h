#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Object.h"

/// One behaviour of an object. A component class declares its fields and handlers in `Describe` and is made known to
/// content by `REGISTER_COMPONENT` in its source file (see Schema.h).
///
/// An exception ends only the hook that it came from.
class Component : public Owner {
public:
    static void Describe(Schema<Component>&) {}

    /// Valid for as long as `this` is, even after `Destroy`; not yet in the constructor.
    Object& GetObject() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// The component's own flag; content writes it as "enabled". Routines go on while it is clear.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed; starting one on an
    /// inactive object is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { Routines::StopAll(*this); }

    /// Takes this component off its object.
    void Remove();

    /// Once, when the object is first active in a scene, even if the component is disabled. For what is active from
    /// the beginning, this is inside the load or instantiate call, and before any `OnEnable` there.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first update or drawing.
    virtual void OnStart() {}
    /// Every frame, in the order in which components were enabled.
    virtual void OnUpdate() {}
    /// Every frame, after all updates, routines and animation.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. The object's children, and all that is destroyed along with it, are still there.
    virtual void OnDestroy() {}
    /// Quitting counts as losing focus.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    /// An animator has written declared fields directly.
    virtual void OnFieldsChanged() {}
    /// Content has set the fields. Throw if they do not fit together: the error gets the file and the line.
    virtual void Validate() const {}

private:
    friend class Lifecycle;
    friend class Object;

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ended = false;
};
