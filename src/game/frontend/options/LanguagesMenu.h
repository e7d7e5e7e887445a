#pragma once

/// The choice of language. There is no such menu today: `Show` opens nothing, and the buttons for it are hidden.
class LanguagesMenu {
public:
    static void Show() {}
};
