#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these work on it by code point. Any bytes are accepted: what is not valid UTF-8 reads
/// as `Replacement`.
namespace Unicode {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the code point at byte `offset`, which must be inside `text`, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
/// A value that is no code point is written as `Replacement`.
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
/// The same text as valid UTF-8.
std::string Sanitize(std::string_view text);

/// The number of code points.
std::size_t Length(std::string_view text);
/// A view of `count` code points from the one numbered `first`, cut short where the text ends.
std::string_view Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

/// Full case mapping, the same on every device: the length may change ("ß" becomes "SS").
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);

} // namespace Unicode
