#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "providers/social/SocialSignIn.h"

class Image;
class InputField;
class Label;

/// Somebody that a network knows.
struct SocialIdentity {
    void Describe(Json::Fields& fields);
    bool operator==(const SocialIdentity&) const = default;

    /// Derived from the name, so that the same name is the same person on every device.
    static SocialIdentity Named(SocialNetwork network, std::string_view name);

    std::string userId;
    std::string name;
};

/// A network's own sign-in sheet, drawn over the game: the player taps one of the identities offered, or names one
/// and goes on. Closing it in any other way, the back key included, answers none.
class SignInSheet final : public Component {
public:
    static constexpr const char* TemplateName = "signin/SignInSheet";

    static void Describe(Schema<SignInSheet>& schema);

    /// As a root of the active scene; it answers once, and then goes.
    static Ref<SignInSheet> Show(SocialNetwork network, const std::vector<SocialIdentity>& identities,
                                 Callback<const std::optional<SocialIdentity>&> onClosed);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SelectContinue();
    void SelectCancel();

private:
    void Fill(SocialNetwork network, const std::vector<SocialIdentity>& identities);
    void Close(const std::optional<SocialIdentity>& identity);

    Ref<Image> _header;
    Ref<Image> _continueButton;
    Ref<Label> _title;
    Ref<Object> _list;
    Ref<InputField> _name;
    Ref<Label> _prompt;
    Ref<Label> _continueLabel;
    Ref<Label> _cancelLabel;
    Template _row;
    SocialNetwork _network = SocialNetwork::Facebook;
    Callback<const std::optional<SocialIdentity>&> _onClosed;
    bool _answered = false;
};
