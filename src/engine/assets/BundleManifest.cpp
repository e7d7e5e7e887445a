#include "engine/assets/BundleManifest.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <fstream>
#include <limits>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t ChunkBytes = 64 << 10;

/// A CRC is a whole number of 32 bits; converting anything else would be undefined.
std::uint32_t CrcOf(const Json& value) {
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        throw ContentError(fmt::format("a crc is a whole number from 0 to {}, not {}",
                                       std::numeric_limits<std::uint32_t>::max(), value.dump()));
    }
    return value.get<std::uint32_t>();
}

BundleManifest ReadEntries(std::string_view text) {
    BundleManifest manifest;
    const Json json = Json::parse(text);
    for (const auto& [name, entry] : json.at("bundles").get_ref<const Json::object_t&>()) {
        manifest.bundles[name] = {
            .checksum = {entry.at("hash").get<std::string>(), CrcOf(entry.at("crc"))},
            .dependencies = entry.at("dependencies").get<std::vector<std::string>>(),
        };
    }
    return manifest;
}

void CheckDependencies(const BundleManifest& manifest) {
    for (const auto& [name, entry] : manifest.bundles) {
        for (const std::string& dependency : entry.dependencies) {
            if (!manifest.Find(dependency)) {
                throw ContentError(fmt::format("bundle \"{}\" needs \"{}\", which is not listed", name, dependency));
            }
        }
    }
}

void CollectDependencies(const BundleManifest& manifest, std::string_view bundle, std::set<std::string_view>& seen,
                         std::vector<std::string>& found) {
    const BundleManifest::Entry* entry = manifest.Find(bundle);
    if (!entry) {
        return;
    }
    for (const std::string& dependency : entry->dependencies) {
        if (seen.insert(dependency).second) {
            CollectDependencies(manifest, dependency, seen, found);
            found.push_back(dependency);
        }
    }
}

} // namespace

BundleChecksum BundleChecksum::OfFile(const std::filesystem::path& file) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr);
    uLong crc = 0;

    std::ifstream stream(file, std::ios::binary);
    for (std::string chunk(ChunkBytes, '\0'); stream;) {
        const auto count = static_cast<uInt>(stream.read(chunk.data(), ChunkBytes).gcount());
        EVP_DigestUpdate(digest.get(), chunk.data(), count);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()), count);
    }
    if (!stream.eof()) {
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    }

    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    EVP_DigestFinal_ex(digest.get(), reinterpret_cast<unsigned char*>(hash.data()), nullptr);
    return {Strings::ToHex(hash), static_cast<std::uint32_t>(crc)};
}

Asset<BundleManifest> BundleManifest::Load(std::string_view name) {
    const std::string file = fmt::format("{}.json", name);
    return std::make_shared<BundleManifest>(FromJson(Files::Read(file), file));
}

BundleManifest BundleManifest::FromJson(std::string_view text, std::string_view fileName) {
    try {
        BundleManifest manifest = ReadEntries(text);
        CheckDependencies(manifest);
        return manifest;
    } catch (const std::exception& exception) {
        throw ContentError(fmt::format("{}: {}", fileName, exception.what()));
    }
}

std::string BundleManifest::ToJson() const {
    Json entries = Json::object();
    for (const auto& [name, entry] : bundles) {
        entries[name] = {
            {"hash", entry.checksum.hash}, {"crc", entry.checksum.crc}, {"dependencies", entry.dependencies}};
    }
    return Json{{"bundles", entries}}.dump(2) + "\n";
}

const BundleManifest::Entry* BundleManifest::Find(std::string_view bundle) const {
    const auto found = bundles.find(bundle);
    return found == bundles.end() ? nullptr : &found->second;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::set<std::string_view> seen{bundle};
    std::vector<std::string> found;
    CollectDependencies(*this, bundle, seen, found);
    return found;
}
