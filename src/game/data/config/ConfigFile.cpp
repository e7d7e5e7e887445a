/*
 * Turns configuration XML into its shipped text and such text back into a Config, with one set of
 * cipher parameters for both directions.
 */
#include "game/data/config/ConfigFile.h"

#include "game/data/config/AESEncryption.h"
#include "game/data/config/Config.h"
#include "providers/settings/Settings.h"

namespace GameConfig {
namespace {

using Utilities::Encryption::AESEncryption;

// Pack and Unpack must agree on all of these values; after a change to one, text packed before no
// longer deciphers.
AESEncryption::Parameters CipherOf(const Settings& settings) {
    return {.password = settings.configPassPhrase,
            .salt = settings.configSalt,
            .hashAlgorithm = "SHA1",
            .passwordIterations = 2,
            .initialVector = settings.configInitialVector,
            .keySize = 256};
}

} // namespace

std::string ConfigFile::Pack(std::string_view xml, const Settings& settings) {
    return AESEncryption::Encrypt(xml, CipherOf(settings));
}

std::unique_ptr<Config> ConfigFile::Unpack(std::string_view text, const Settings& settings) {
    return Config::CreateFromXml(AESEncryption::Decrypt(text, CipherOf(settings)));
}

} // namespace GameConfig
