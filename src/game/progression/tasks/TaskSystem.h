#pragma once

#include "engine/core/Statics.h"

#include <string>

/// The tasks that stars are spent on. It keeps the text of their table and offers none.
class TaskSystem {
public:
    static void CreateTaskGroupsFromCSV(std::string text) { *_csv = std::move(text); }

private:
    static inline UntilReset<std::string> _csv;
};
