#pragma once

#include <string>

/// Fetches the art of timed sales. No sale is shown, so it fetches nothing.
class SaleContentDownloader {
public:
    static void Initialize(const std::string& /*version*/) {}
};
