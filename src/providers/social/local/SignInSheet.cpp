/*
 * Shows a sign-in sheet built from a template and reports one choice to its caller. Show creates
 * the sheet, stores the callback and fills in texts and rows; a tap on a row, the continue button,
 * the cancel button or the Escape key then all end in Close. Close and OnDestroy share the
 * _answered flag, so the callback runs once whichever of them comes first. A typed name becomes an
 * identity through a hash, without any lookup.
 */
#include "providers/social/local/SignInSheet.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "providers/social/SocialToken.h"

REGISTER_COMPONENT(SignInSheet);

namespace {

/// The app's language, as the player chose it, else the device's.
constexpr std::string_view LanguagePreference = "PlayerLanguage";
// Together with the leading 1 that Named adds, this makes ids of 16 digits.
constexpr std::size_t UserIdDigits = 15;

struct SheetTexts {
    std::string_view language;
    std::string_view facebookTitle;
    std::string_view appleTitle;
    std::string_view prompt;
    std::string_view continueText;
    std::string_view cancelText;
};

// The first entry also serves each language that is not in the table, so English has to stay in
// front. The texts go by position, in the order of the fields of SheetTexts.
constexpr std::array Texts{
    SheetTexts{"English", "Log in with Facebook", "Sign in with Apple", "Or enter your name", "Continue", "Cancel"},
    SheetTexts{"Spanish", "Iniciar sesión con Facebook", "Iniciar sesión con Apple", "O escribe tu nombre", "Continuar",
               "Cancelar"},
    SheetTexts{"German", "Mit Facebook anmelden", "Mit Apple anmelden", "Oder gib deinen Namen ein", "Weiter",
               "Abbrechen"},
};

const SheetTexts& TextsOfLanguage() {
    const std::string language = Preferences::GetString(LanguagePreference, Device::Language());
    const auto found = std::ranges::find(Texts, language, &SheetTexts::language);
    return found != Texts.end() ? *found : Texts.front();
}

} // namespace

void SocialIdentity::Describe(Json::Fields& fields) {
    fields("userId", userId);
    fields("name", name);
}

// Blanks around the name and the case of its letters do not count: " Ann " and "ann" give the same
// user id, though each keeps its own trimmed spelling as the name. The network is part of the
// hashed text, so one name has unrelated ids on the two networks.
SocialIdentity SocialIdentity::Named(SocialNetwork network, std::string_view name) {
    const std::string trimmed(Strings::Trim(name));
    const std::string digest = SocialToken::Digest(fmt::format("{}:{}", EnumName(network), Strings::ToLower(trimmed)));
    if (network == SocialNetwork::Facebook) {
        // A number, as the network's ids are.
        std::string digits;
        for (const char hex : digest.substr(0, UserIdDigits)) {
            // Folds a hex digit into a decimal one: '7' stays 7, 'a' becomes 0 and 'f' becomes 5.
            // The subtraction relies on the digest having lower-case letters.
            digits += static_cast<char>('0' + (std::isdigit(hex) ? hex - '0' : hex - 'a') % 10);
        }
        // The 1 in front keeps the id from starting with a zero, so it has the same length when
        // read as a number.
        return {"1" + digits, trimmed};
    }
    // Uses the first 19 hex digits of the digest, 3 before the dot and 16 after it, which makes an
    // id of 23 characters.
    return {fmt::format("001{}.{}", digest.substr(0, 3), digest.substr(3, 16)), trimmed};
}

void SignInSheet::Describe(Schema<SignInSheet>& schema) {
    schema.Required("title", &SignInSheet::_title);
    schema.Required("list", &SignInSheet::_list);
    schema.Required("name", &SignInSheet::_name);
    schema.Required("prompt", &SignInSheet::_prompt);
    schema.Required("continueLabel", &SignInSheet::_continueLabel);
    schema.Required("cancelLabel", &SignInSheet::_cancelLabel);
    schema.Required("row", &SignInSheet::_row);
    schema.Required("header", &SignInSheet::_header);
    schema.Required("continueButton", &SignInSheet::_continueButton);
    schema.Handler("SelectContinue", &SignInSheet::SelectContinue);
    schema.Handler("SelectCancel", &SignInSheet::SelectCancel);
}

Ref<SignInSheet> SignInSheet::Show(SocialNetwork network, const std::vector<SocialIdentity>& identities,
                                   Callback<const std::optional<SocialIdentity>&> onClosed) {
    const Ref<SignInSheet> sheet = Template(TemplateName).Instantiate<SignInSheet>();
    // Set before the rows exist, so that no tap can reach Close while there is nobody to answer.
    sheet->_onClosed = std::move(onClosed);
    sheet->Fill(network, identities);
    return sheet;
}

// Meant to run once per sheet: rows are added to the list and none are taken away. The colors of
// the template stand for Facebook, and Apple's are set over them.
void SignInSheet::Fill(SocialNetwork network, const std::vector<SocialIdentity>& identities) {
    _network = network;
    const SheetTexts& texts = TextsOfLanguage();
    _title->SetText(network == SocialNetwork::Facebook ? texts.facebookTitle : texts.appleTitle);
    if (network == SocialNetwork::Apple) {
        _header->SetColor(Color::Black());
        _continueButton->SetColor(Color::Black());
    }
    _prompt->SetText(texts.prompt);
    _continueLabel->SetText(texts.continueText);
    _cancelLabel->SetText(texts.cancelText);
    for (const SocialIdentity& identity : identities) {
        const Ref<Object> row = _row.Instantiate(*_list);
        // Named by the position, so that a driver can tap "Identity0" whatever the names are.
        row->SetName(fmt::format("Identity{}", row->SiblingIndex()));
        row->GetComponentInChildren<Label>(Include::Inactive)->SetText(identity.name);
        // The identity is captured by value, because the caller's list may be a temporary that is
        // gone long before the player taps.
        row->GetComponent<Button>()->Clicked.Subscribe(this, [this, identity] { Close(identity); });
    }
}

void SignInSheet::OnEnable() {
    // Paired with the release in OnDisable; OnUpdate asks for the Escape key in the name of the
    // same holder.
    Input::HoldKeyPresses(*this);
}

void SignInSheet::OnDisable() {
    Input::ReleaseKeyPresses(*this);
}

void SignInSheet::OnUpdate() {
    if (Input::WasKeyPressedFor(*this, Key::Escape)) {
        SelectCancel();
    }
}

void SignInSheet::OnDestroy() {
    // Gone with its scene: the caller still hears that nobody signed in.
    if (!std::exchange(_answered, true)) {
        _onClosed(std::nullopt);
    }
}

void SignInSheet::SelectContinue() {
    // A name of nothing but blanks does not close the sheet; the cursor goes to the field instead.
    if (Strings::Trim(_name->Text()).empty()) {
        _name->BeginEditing();
        return;
    }
    Close(SocialIdentity::Named(_network, _name->Text()));
}

void SignInSheet::SelectCancel() {
    Close(std::nullopt);
}

void SignInSheet::Close(const std::optional<SocialIdentity>& identity) {
    // The flag is set before the callback runs. A second tap, a Close from within the callback and
    // the OnDestroy that follows Destroy all find it set and do not answer again.
    if (std::exchange(_answered, true)) {
        return;
    }
    _onClosed(identity);
    GetObject().Destroy();
}
