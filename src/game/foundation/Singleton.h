#pragma once

#include "engine/scene/Scenes.h"

/// A component of which the loaded scenes hold one. It is placed by content, never made in code.
template <class T>
class Singleton : public Component {
public:
    /// Logs an error and is empty when there is none.
    static Ref<T> Instance() {
        if (!_instance && !(_instance = Scenes::FindComponent<T>())) {
            Log::Error("An instance of {} is needed in scene, but there is none.", TypeName<T>());
        }
        return _instance;
    }

    static bool IsNotNull() { return _instance || Scenes::FindComponent<T>(); }

private:
    static inline Ref<T> _instance;
};
