#pragma once

/// The wait after a bundle has been bought with real money, until its contents have arrived. Nothing sells for real
/// money yet, so it never shows.
class BundlePurchasePopUp {
public:
    static bool IsShown() { return false; }
    static void Exit() {}
};
