/*
 * Reports the app version, machine, device id and language. `UniqueId` prefers an id given to
 * `UseId`, then the stored one, and otherwise creates and saves a new one. The language is kept
 * here and changes only through `SetLocale`; `SystemLocale` just reads the environment.
 */
#include "engine/platform/Device.h"

#include "engine/assets/FileSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"

#include <sys/utsname.h>
#include <unicode/locid.h>

#include <cstdlib>

namespace {

constexpr const char* DefaultLanguage = "English";
constexpr const char* IdFile = "device-id";
constexpr std::size_t IdLength = 32;

UntilQuit<std::string> language{DefaultLanguage};
UntilQuit<std::string> usedId;

bool IsWellFormedId(std::string_view id) {
    return id.size() == IdLength && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string LanguageOf(std::string_view name) {
    // Cuts off the encoding, the modifier and further list entries: "de_DE.UTF-8" becomes "de_DE"
    // and gives "German", and "fr:en" becomes "fr".
    icu::Locale locale(std::string(name.substr(0, name.find_first_of(".@:"))).c_str());
    const std::string_view code = locale.getLanguage();
    // The "C" locale has a code of one letter and ends here.
    if (code.size() < 2 || code == "posix") {
        return DefaultLanguage;
    }
    if (code == "zh") {
        UErrorCode status = U_ZERO_ERROR;
        // Fills in the script that the name leaves out, so "zh_TW" counts as traditional and plain
        // "zh" as simplified.
        locale.addLikelySubtags(status);
        return locale.getScript() == std::string_view("Hant") ? "ChineseTraditional" : "ChineseSimplified";
    }
    if (code == "nb" || code == "nn") {
        return "Norwegian";
    }
    icu::UnicodeString display;
    std::string text;
    return locale.getDisplayLanguage(icu::Locale::getEnglish(), display).toUTF8String(text);
}

} // namespace

std::string_view Device::AppVersion() {
    return PAWVALE_VERSION;
}

std::string Device::Model() {
    utsname system{};
    uname(&system);
    // The plus signs turn the character arrays into pointers for formatting.
    return fmt::format("{} {}", +system.sysname, +system.machine);
}

void Device::UseId(std::string id) {
    *usedId = std::move(id);
}

std::string Device::UniqueId() {
    if (!usedId->empty()) {
        return *usedId;
    }
    if (const std::optional<std::string> stored = FolderSource(Folders::Data()).Read(IdFile)) {
        // The file is written with a line break at its end, which would fail the length check.
        if (const std::string_view id = Strings::Trim(*stored); IsWellFormedId(id)) {
            return std::string(id);
        }
        // The player's account is found by this id, so the damaged one is kept for whoever can mend it.
        const std::filesystem::path file = Folders::Data() / IdFile;
        const std::filesystem::path aside = file.string() + ".damaged";
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        Log::Error("The device id in {} is damaged; this device gets a new one. Moving the file to {}: {}",
                   file.string(), aside.string(), error.message());
    }
    // Padding each half to 16 digits gives the 32 that `IsWellFormedId` demands; without it, a
    // small number would make the stored id look damaged.
    std::string id = fmt::format("{:016x}{:016x}", Random::UnpredictableSeed(), Random::UnpredictableSeed());
    // `usedId` is not set, so later calls read the id from this file.
    AtomicFile::Write(Folders::Data() / IdFile, id + "\n");
    return id;
}

std::string Device::Language() {
    return *language;
}

void Device::SetLocale(std::string_view locale) {
    *language = LanguageOf(locale);
}

std::string Device::SystemLocale() {
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value != '\0') {
            return value;
        }
    }
    return "C";
}
