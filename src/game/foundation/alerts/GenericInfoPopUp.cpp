/*
 * Opens an explanatory pop-up and fills it. Both Show paths end in Open, whose callback passes the
 * texts and the picture to Init; a picture given by name is first looked up in UI_Repo. Init
 * chooses between two description labels, depending on whether there is a picture.
 */
#include "game/foundation/alerts/GenericInfoPopUp.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/widgets/UI_Repo.h"

REGISTER_COMPONENT(GenericInfoPopUp);

void GenericInfoPopUp::Describe(Schema<GenericInfoPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("titleText", &GenericInfoPopUp::_titleText);
    schema.Required("descriptionText", &GenericInfoPopUp::_descriptionText);
    schema.Required("icon", &GenericInfoPopUp::_icon);
    schema.Required("descriptionTextFull", &GenericInfoPopUp::_descriptionTextFull);
}

void GenericInfoPopUp::Show(std::string header, std::string message, Asset<Sprite> icon) {
    Open([header = std::move(header), message = std::move(message), icon = std::move(icon)](GenericInfoPopUp& menu) {
        menu.Init(header, message, icon);
    });
}

void GenericInfoPopUp::Show(std::string header, std::string message, const std::string& iconName) {
    // Without the repository of pictures the pop-up shows no icon.
    const Ref<UI_Repo> pictures = UI_Repo::Instance();
    Show(std::move(header), std::move(message), pictures ? pictures->GetSpriteAsset(iconName) : nullptr);
}

void GenericInfoPopUp::Init(std::string_view header, std::string_view message, const Asset<Sprite>& icon) {
    // Just one description label is active: _descriptionText together with the icon, or
    // _descriptionTextFull without it. All three objects are switched on each call, so nothing
    // stays visible from an earlier showing.
    const bool hasIcon = bool(icon);
    _titleText->SetText(header);
    (hasIcon ? _descriptionText : _descriptionTextFull)->SetText(message);
    _icon->SetSprite(icon);

    _icon->GetObject().SetActive(hasIcon);
    _descriptionText->GetObject().SetActive(hasIcon);
    _descriptionTextFull->GetObject().SetActive(!hasIcon);
}
