#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/menus/Menu.h"

class Image;
class Label;
class Sprite;

/// Explains something in a few words, beside its picture if it has one. Callers localize the texts.
class GenericInfoPopUp final : public Menu<GenericInfoPopUp> {
public:
    static void Describe(Schema<GenericInfoPopUp>& schema);

    static void Show(std::string header, std::string message, Asset<Sprite> icon = nullptr);
    static void Show(std::string header, std::string message, std::nullptr_t) {
        Show(std::move(header), std::move(message));
    }
    /// With the icon of that name in the `UI_Repo`, or without one when it has none.
    static void Show(std::string header, std::string message, const std::string& iconName);

    void Init(std::string_view header, std::string_view message, const Asset<Sprite>& icon);
    void OnBackPressed() override { Hide(); }

private:
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Image> _icon;
    Ref<Label> _descriptionTextFull;
};
