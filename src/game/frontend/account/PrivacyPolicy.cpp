/*
 * Builds the address of the privacy policy from the configured site and a page chosen by the
 * game's language, and hands it to the platform to open.
 */
#include "game/frontend/account/PrivacyPolicy.h"

#include "engine/platform/UrlOpener.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "providers/settings/Settings.h"

namespace {

constexpr std::string_view DefaultPage = "/content/privacy-policy/";
constexpr std::pair<std::string_view, std::string_view> TranslatedPages[]{
    {"German", "/privacy-policy-german"},
    {"French", "/privacy-policy-french"},
    {"Italian", "/privacy-policy-italian"},
    {"Spanish", "/privacy-policy-spanish"},
    {"Portuguese", "/privacy-policy-portuguese"},
    {"Russian", "/privacy-policy-russian"},
    {"Japanese", "/privacy-policy-japanese"},
    {"Korean", "/privacy-policy-korean"},
    {"ChineseSimplified", "/privacy-policy-chinese-simplified"},
    {"ChineseTraditional", "/privacy-policy-chinese-traditional"},
};

// Compares the language's name with each entry exactly: "German" gives "/privacy-policy-german". A
// language without an entry, or a missing localization manager, falls through to the default page.
std::string_view CurrentPage() {
    for (const auto& [language, page] : TranslatedPages) {
        if (LocalizationManager::IsNotNull() && LocalizationManager::Instance()->Language() == language) {
            return page;
        }
    }
    return DefaultPage;
}

} // namespace

void OpenPrivacyPolicy() {
    // Nothing is put between the two parts, since each page brings its own leading slash.
    UrlOpener::Open(Settings::Current().privacySiteUrl + std::string(CurrentPage()));
}
