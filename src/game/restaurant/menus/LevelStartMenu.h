#pragma once

#include "engine/core/Callback.h"

/// The menu before a level. It does not open yet, so the level starts at once.
class LevelStartMenu {
public:
    static void Show(Callback<> onCloseCallback) { onCloseCallback(); }
};
