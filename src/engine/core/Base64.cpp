/*
 * Wraps OpenSSL's block converters, sizing their output and trimming it to the true length.
 * Decoding first drops white space and checks the padding itself, since the converter's length
 * does not tell how many bytes are real.
 */
#include "engine/core/Base64.h"

#include "engine/core/Strings.h"

#include <openssl/evp.h>

namespace {

constexpr size_t BytesPerGroup = 3;
constexpr size_t LettersPerGroup = 4;
constexpr size_t MostPadding = 2;
constexpr size_t QuotedLength = 24;

/// Runs one of the two block converters, which write at most `capacity` bytes and answer -1 for bad input.
std::optional<std::string> Convert(decltype(&EVP_EncodeBlock) convert, std::string_view input, size_t capacity) {
    std::string output(capacity, '\0');
    const int length = convert(reinterpret_cast<unsigned char*>(output.data()),
                               reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The length leaves out the terminator that the encoder writes, so this cuts it off.
    output.resize(static_cast<size_t>(length));
    return output;
}

std::optional<std::string> TryDecode(std::string letters) {
    std::erase_if(letters, [](const char& letter) { return Strings::Trim({&letter, 1}).empty(); });
    // Without any padding, find gives npos, which becomes the size and so a padding of 0.
    const size_t paddingStart = std::min(letters.find('='), letters.size());
    const size_t padding = letters.size() - paddingStart;
    if (letters.size() % LettersPerGroup != 0 || padding > MostPadding ||
        letters.find_first_not_of('=', paddingStart) != std::string::npos) {
        return std::nullopt;
    }
    const size_t capacity = letters.size() / LettersPerGroup * BytesPerGroup;
    std::optional<std::string> bytes = Convert(EVP_DecodeBlock, letters, capacity);
    if (!bytes || bytes->size() != capacity) {
        return std::nullopt;
    }
    // The decoder yields three bytes for each group, padded or not: "TWE=" gives three, and
    // dropping one leaves "Ma".
    bytes->resize(capacity - padding);
    return bytes;
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Leaves room for a partial group and the terminator: 3 bytes get 9, of which 5 are written.
    const size_t lettersAndTerminator = (bytes.size() / BytesPerGroup + 1) * LettersPerGroup + 1;
    return Convert(EVP_EncodeBlock, bytes, lettersAndTerminator).value();
}

std::string Base64::Decode(std::string_view text) {
    return ValueOrFormatError(TryDecode(std::string(text)), text.substr(0, QuotedLength), "the start of Base64 text");
}
