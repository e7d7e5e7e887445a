// Feeds made-up and damaged files to every reader of what comes from outside the program: downloads, saved files and
// what other services send. Each reader must refuse what it cannot read with an exception, and never crash, hang,
// overflow or read out of bounds. The first byte chooses the reader, as a letter in the seed files.

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Json.h"
#include "engine/assets/Xml.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Base64.h"
#include "engine/core/Csv.h"
#include "engine/core/DateTime.h"
#include "engine/core/Version.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/ui/text/Markup.h"

#include <cstdint>
#include <fstream>

namespace {

void ReadXml(std::string_view bytes) {
    const XmlNode root = XmlNode::FromText(bytes, "fuzz.xml");
    for (const XmlNode& child : root.Children()) {
        child.Get<std::string>("name", "");
    }
}

void ReadJson(std::string_view bytes) {
    Json::Parse<std::map<std::string, std::vector<std::optional<double>>>>(bytes);
}

void ReadManifest(std::string_view bytes) {
    BundleManifest::FromJson(bytes, "fuzz.json");
}

void ReadCsv(std::string_view bytes) {
    Csv::Parse(bytes, {.maxColumns = 8});
}

void ReadBase64(std::string_view bytes) {
    Base64::Decode(bytes);
}

void ReadMarkup(std::string_view bytes) {
    std::vector<StyledCharacter> characters;
    Markup::Parse(bytes, characters);
    Markup::Strip(Markup::Escape(bytes));
}

void ReadDates(std::string_view bytes) {
    DateTime::TryParse(bytes);
    Version::TryParse(bytes);
}

/// An archive is opened from a file, as a downloaded bundle is.
void ReadZip(std::string_view bytes) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "fuzz.zip";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    const ZipSource archive(file);
    archive.Verify();
    for (const std::string& path : archive.List("")) {
        archive.Read(path);
    }
}

struct Reader {
    char letter;
    void (*read)(std::string_view bytes);
};

constexpr Reader Readers[]{
    {'x', ReadXml},    {'j', ReadJson},   {'m', ReadManifest}, {'c', ReadCsv},
    {'b', ReadBase64}, {'r', ReadMarkup}, {'d', ReadDates},    {'z', ReadZip},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto* chosen = std::ranges::find(Readers, static_cast<char>(data[0]), &Reader::letter);
    const Reader& reader = chosen == std::end(Readers) ? Readers[data[0] % std::size(Readers)] : *chosen;
    try {
        reader.read(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const std::exception&) {
        // Refusing is the right answer to most of what arrives here.
    }
    return 0;
}
