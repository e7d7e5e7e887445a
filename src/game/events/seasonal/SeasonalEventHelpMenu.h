#pragma once

/// Explains the running seasonal event. None runs, so there is nothing to explain and it never opens.
class SeasonalEventHelpMenu {
public:
    static void Show() {}
};
