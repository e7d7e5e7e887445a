#pragma once

#include <string>

namespace Tokens {

/// Hexadecimal digits, two a byte, that nobody can guess. Open to every thread.
std::string Draw(int bytes);
/// What is stored of a credential: enough to know it again, and useless for logging in.
std::string Fingerprint(const std::string& credential);

} // namespace Tokens
