#pragma once

#include "engine/core/Callback.h"

#include <string>

/// Shows web pages and begins mails in the player's own programs. Main thread only.
class UrlOpener {
public:
    /// Some addresses come from outside, so all but http, https and mailto are refused with a warning.
    static void Open(const std::string& url);

    /// Until this is called, `Open` starts no program, which keeps tests and tools from opening a browser.
    static void UseDesktop();
    /// Gives the addresses to `handler` in place of the desktop, for as long as its owner lives.
    static void Replace(Callback<const std::string&> handler);
};
