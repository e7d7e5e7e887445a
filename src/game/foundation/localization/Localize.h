#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// The key's text in that table, or the key itself when it has none. "{0}", "{1}" and so on are then replaced, in
/// that order.
std::string LocalizeDict(std::string_view key, std::string_view table,
                         const std::vector<std::string>& replacements = {});

/// From the table "Localizations".
std::string Localize(std::string_view key, const std::vector<std::string>& replacements = {});

/// Whether the table "Localizations" has the key.
bool LocalizationExists(std::string_view key);

} // namespace Utils
