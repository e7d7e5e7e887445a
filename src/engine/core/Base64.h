#pragma once

#include <string>
#include <string_view>

/// Bytes as text, in the standard alphabet with "=" padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Throws FormatError for anything else that does not belong.
std::string Decode(std::string_view text);

} // namespace Base64
