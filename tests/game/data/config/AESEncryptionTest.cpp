#include "game/data/config/AESEncryption.h"

#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "providers/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using Utilities::Encryption::AESEncryption;

// Made outside the game, by:
//   seed() { printf 'Test*Phrase*1234saline' | openssl dgst -sha1 -binary; }
//   key=$({ seed | openssl dgst -sha1 -binary; { printf 1; seed; } | openssl dgst -sha1 -binary; } | xxd -p -c32 -l32)
//   printf "$plain" | openssl enc -aes-256-cbc -K $key -iv $(printf 0123456789abcdef | xxd -p) -base64 -A
constexpr std::string_view Plain = "<root><saveVersion>7</saveVersion><!-- crème --></root>";
constexpr std::string_view Enciphered =
    "p9DMbkgXsZAi+wyBbn2UL/ofDmEtnJmJI3egl2kes2jWJ4RBXXkoWCtutOrIZnReP3/Q9ryfRFWyfGajXAH/qA==";

const AESEncryption::Parameters Cipher{"Test*Phrase*1234", "saline", "SHA1", 2, "0123456789abcdef", 256};

TEST(AESEncryptionTest, TheConfigurationFileAgreesWithTheOpensslCommand) {
    const Settings settings{
        .configPassPhrase = Cipher.password, .configSalt = Cipher.salt, .configInitialVector = Cipher.initialVector};
    EXPECT_EQ(GameConfig::ConfigFile::Pack(Plain, settings), Enciphered);
    EXPECT_EQ(GameConfig::ConfigFile::Unpack(Enciphered, settings)->SaveVersion, 7);
    EXPECT_EQ(AESEncryption::Decrypt(Enciphered, Cipher), Plain);
}

TEST(AESEncryptionTest, OnlyTheEmptyTextIsNotPadded) {
    EXPECT_EQ(AESEncryption::Encrypt("", Cipher), "");
    EXPECT_EQ(AESEncryption::Decrypt("", Cipher), "");
    EXPECT_EQ(AESEncryption::Encrypt(std::string(32, 'x'), Cipher).size(), 64u);
}

TEST(AESEncryptionTest, RefusesDamagedTextAndWrongKeys) {
    EXPECT_ANY_THROW(AESEncryption::Decrypt("not Base64!", Cipher));
    EXPECT_ANY_THROW(AESEncryption::Decrypt(Enciphered.substr(0, 24), Cipher));
    AESEncryption::Parameters wrong = Cipher;
    wrong.salt = "salinE";
    EXPECT_ANY_THROW(AESEncryption::Decrypt(Enciphered, wrong));
    wrong = Cipher;
    wrong.initialVector = "short";
    EXPECT_ANY_THROW(AESEncryption::Decrypt(Enciphered, wrong));
}

} // namespace
