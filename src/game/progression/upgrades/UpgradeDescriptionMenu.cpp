/*
 * Fills a menu that compares an upgrade's current level with the next one and offers ways to pay.
 * Show opens it and Init fills in names, price, scaled pictures and figures. The price and the ad
 * offer each set a flag, and ShowTextState turns the two into the set of visible cost texts. While
 * the menu is open, a change of the offer works that out again. Both purchase buttons share a
 * pressed flag, which keeps an ad purchase from starting twice.
 */
#include "game/progression/upgrades/UpgradeDescriptionMenu.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/AdForUpgrade.h"
#include "game/data/config/Config.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/progression/upgrades/UpgradeDescriptionItem.h"
#include "game/progression/upgrades/UpgradeItem.h"
#include "game/progression/upgrades/UpgradeScreen.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(UpgradeDescriptionMenu);

namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr Color ShortColor = {1, 0, 0, 1};

/// The box that a descendant takes in its parent, centred on its own position.
Rect BoxOf(const Object& object) {
    const Vec2 scale = object.LocalScale();
    Vec2 size = object.Size();
    const Ref<Image> image = object.GetComponent<Image>();
    // An image that keeps its aspect need not fill its object, so its box is worked out from the
    // sprite. The axis on which object and sprite differ more is kept and the other follows from
    // the aspect: a 100 by 50 sprite in a 300 by 200 object differs by 200 and 150, so the width
    // stays and the box becomes 300 by 150.
    if (image && image->KeepsAspect() && image->GetSprite()) {
        const Vec2 sprite = image->GetSprite()->Size();
        const float aspect = sprite.x / sprite.y;
        if (std::abs(sprite.x - size.x) > std::abs(sprite.y - size.y)) {
            size = {size.x, size.x / aspect};
        } else {
            size = {aspect * size.y, size.y};
        }
    }
    return Rect::Around(Vec2(object.LocalPosition()), size * scale);
}

// Visits the whole tree depth first. Each box is in its own parent's space and is joined as it is:
// a grandchild at (10, 0) counts there, wherever its parent lies.
void ExtendByDescendants(const Object& root, Rect& box) {
    for (const Ref<Object>& child : root.Children()) {
        box = box.Union(BoxOf(*child));
        ExtendByDescendants(*child, box);
    }
}

void ShowPicture(Object& root, const Ref<Object>& picture) {
    root.DestroyChildren();
    // Without a picture the root is left empty.
    if (!picture) {
        return;
    }
    const Ref<Object> copy = picture->Clone(root);
    copy->SetLocalPosition(Vec2(0));
    // The copy is itself measured by GetScaleForDish, so it must stand at scale 1 until then; a
    // scale left from the source would distort the result.
    copy->SetLocalScale(1);
    copy->SetActive(true);
    // Only the copy loses its star; the source picture keeps its own.
    if (const Ref<Object> star = copy->Find("Star")) {
        star->Destroy();
    }
    copy->SetLocalScale(UpgradeDescriptionMenu::GetScaleForDish(root));
}

} // namespace

void UpgradeDescriptionMenu::Describe(Schema<UpgradeDescriptionMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("beforeItemNameText", &UpgradeDescriptionMenu::_beforeItemNameText);
    schema.Required("afterItemNameText", &UpgradeDescriptionMenu::_afterItemNameText);
    schema.Required("beforeItemRoot", &UpgradeDescriptionMenu::_beforeItemRoot);
    schema.Required("afterItemRoot", &UpgradeDescriptionMenu::_afterItemRoot);
    schema.Required("coinItem", &UpgradeDescriptionMenu::_coinItem);
    schema.Required("portionItem", &UpgradeDescriptionMenu::_portionItem);
    schema.Required("timeItem", &UpgradeDescriptionMenu::_timeItem);
    schema.Required("itemCostText", &UpgradeDescriptionMenu::_itemCostText);
    schema.Required("itemCostWithPartialCoinsText", &UpgradeDescriptionMenu::_itemCostWithPartialCoinsText);
    schema.Required("itemCostWithPartialHatsText", &UpgradeDescriptionMenu::_itemCostWithPartialHatsText);
    schema.Required("adPurchaseButton", &UpgradeDescriptionMenu::_adPurchaseButton);
    schema.Required("coinAndHatCostRoot", &UpgradeDescriptionMenu::_coinAndHatCostRoot);
    schema.Required("coinsOnlyRoot", &UpgradeDescriptionMenu::_coinsOnlyRoot);
    schema.Required("adForUpgradeDescRoot", &UpgradeDescriptionMenu::_adForUpgradeDescRoot);
    schema.Required("orTexts", &UpgradeDescriptionMenu::_orTexts);
    schema.Handler("SelectCloseButton", &UpgradeDescriptionMenu::SelectCloseButton);
    schema.Handler("SelectPurchaseButton", &UpgradeDescriptionMenu::SelectPurchaseButton);
    schema.Handler("SelectPurchaseWithAdButton", &UpgradeDescriptionMenu::SelectPurchaseWithAdButton);
}

void UpgradeDescriptionMenu::Show(UpgradeItem& item, const GameConfig::Upgrade& upgrade,
                                  const GameConfig::Restaurant& restaurant, const PlayerData::UpgradeData& record) {
    // The item is held by a Ref and checked, but the upgrade, restaurant and record are held by
    // address, so they must still exist when this callback runs.
    Open([item = Ref<UpgradeItem>(&item), upgrade = &upgrade, restaurant = &restaurant,
          record = &record](UpgradeDescriptionMenu& menu) {
        if (item) {
            menu.Init(*item, *upgrade, *restaurant, *record);
        }
    });
}

float UpgradeDescriptionMenu::GetScaleForDish(const Object& root) {
    Rect box;
    ExtendByDescendants(root, box);
    // Pictures are only ever shrunk. Past this check at least one side is larger than the box, and
    // the smaller of the two factors makes both fit: 370 by 185 gives 0.5 and 1, so 0.5.
    if (box.Width() <= PictureBox && box.Height() <= PictureBox) {
        return 1;
    }
    return std::min(PictureBox / box.Width(), PictureBox / box.Height());
}

// The order matters: the item is set first because price, figures and ad button read it, and
// ShowCost runs before the ad button because ShowTextState needs _notEnoughCoins.
void UpgradeDescriptionMenu::Init(UpgradeItem& item, const GameConfig::Upgrade& upgrade,
                                  const GameConfig::Restaurant& restaurant, const PlayerData::UpgradeData& record) {
    _item = &item;
    _purchasePressed = false;
    _beforeItemNameText->SetText(item.CurrentLocalizedItemName());
    _afterItemNameText->SetText(item.NextLevelLocalizedItemName());
    const int level = record.Level;
    ShowCost(upgrade, level);
    ShowPicture(*_beforeItemRoot, item.LevelPicture(level));
    ShowPicture(*_afterItemRoot, item.LevelPicture(level + 1));
    ShowFigures(restaurant, level);
    HandleUpgradeForAdButton(AdForUpgrade::TryUnlockAdPrompt());
    // Subscribes only if not yet listening, so filling an open menu again adds no second
    // subscription.
    if (!std::exchange(_listening, true)) {
        AdForUpgrade::OfferStatusChangedEvent.Subscribe(this, &UpgradeDescriptionMenu::HandleOfferStatusChanged);
    }
}

void UpgradeDescriptionMenu::ShowCost(const GameConfig::Upgrade& upgrade, int level) {
    // At the last level there is nothing left to buy, so the price is 0 and the combined cost
    // stays hidden.
    const int cost = level < upgrade.GetNumLevels() ? upgrade.GetLevel(level).Gold : 0;
    _itemCostText->SetText(std::to_string(cost));
    // Coins are not counted toward an upgrade, so any price is short of them and chef hats make up the rest.
    _notEnoughCoins = cost > 0;
    _itemCostText->SetColor(_notEnoughCoins ? ShortColor : Color::White());
    _coinAndHatCostRoot->SetActive(_notEnoughCoins);
    if (_notEnoughCoins) {
        // At least 1, because the hat count divides by it.
        const int coinsPerHat = std::max(1, PlayerData::Profile::Instance()->GetCoinsPerHatForHouse(_item->HouseId()));
        _itemCostWithPartialCoinsText->SetText("0");
        // Rounds up, so a part of a hat costs a whole one: 250 coins at 100 per hat is 349 / 100,
        // giving 3.
        _itemCostWithPartialHatsText->SetText(std::to_string((cost + coinsPerHat - 1) / coinsPerHat));
    }
}

void UpgradeDescriptionMenu::ShowFigures(const GameConfig::Restaurant& restaurant, int level) {
    const UpgradeDetails before = UpgradeDetails::Of(restaurant, _item->UpgradeId(), level);
    const UpgradeDetails after = UpgradeDetails::Of(restaurant, _item->UpgradeId(), level + 1);
    _coinItem->ShowChange(before.Gold, after.Gold);
    _portionItem->ShowChange(before.Portions, after.Portions);
    // Whole seconds only: 4500 and 4200 both become 4, so that change would hide the figure.
    _timeItem->ShowChange(before.Time / MillisecondsPerSecond, after.Time / MillisecondsPerSecond);
}

void UpgradeDescriptionMenu::HandleOfferStatusChanged() {
    HandleUpgradeForAdButton(AdForUpgrade::TryUnlockAdPrompt());
}

void UpgradeDescriptionMenu::HandleUpgradeForAdButton(bool offerOpen) {
    const Ref<UpgradeScreen> screen = UpgradeScreen::Instance();
    // The ad is offered only for the one upgrade that the upgrade screen has picked for it, and
    // not at all without that screen.
    _canShowAd = offerOpen && _item && screen && screen->AdUpgradeItem() == _item->UpgradeId();
    _adPurchaseButton->SetActive(_canShowAd);
    ShowTextState();
}

void UpgradeDescriptionMenu::ShowTextState() {
    // The plain price gives way only when both the combined cost and the ad are shown. The first
    // "or" text goes with the ad, the second with the combined cost when there is no ad, so the
    // two never show together; the size checks allow for a shorter list.
    _coinsOnlyRoot->SetActive(!(_notEnoughCoins && _canShowAd));
    _coinAndHatCostRoot->SetActive(_notEnoughCoins);
    _adForUpgradeDescRoot->SetActive(_canShowAd);
    if (!_orTexts.empty()) {
        _orTexts[0]->SetActive(_canShowAd);
    }
    if (_orTexts.size() > 1) {
        _orTexts[1]->SetActive(_notEnoughCoins && !_canShowAd);
    }
}

void UpgradeDescriptionMenu::OnUpdate() {
    AdForUpgrade::CheckUpgradeOfferTimeout();
}

void UpgradeDescriptionMenu::OnBackPressed() {
    Hide();
}

void UpgradeDescriptionMenu::AnimMoveOutHandler() {
    // Lets the next Init subscribe again after the menu has gone.
    _listening = false;
    AdForUpgrade::OfferStatusChangedEvent.Unsubscribe(this, &UpgradeDescriptionMenu::HandleOfferStatusChanged);
    MenuBase::AnimMoveOutHandler();
}

void UpgradeDescriptionMenu::SelectCloseButton() {
    Hide();
}

void UpgradeDescriptionMenu::SelectPurchaseButton() {
    // Coins and chef hats buy no upgrade yet: the press is noted and the menu goes.
    _purchasePressed = true;
    Hide();
}

void UpgradeDescriptionMenu::SelectPurchaseWithAdButton() {
    // Ignores further taps while an ad purchase is under way or once the other purchase button has
    // been pressed.
    if (_purchasePressed || !_item) {
        return;
    }
    // Set before the call, so that a callback that runs at once can clear it for good.
    _purchasePressed = true;
    _item->PurchaseUpgradeUsingAds({this, &UpgradeDescriptionMenu::HandleAdPurchaseDone});
}

// Closes the menu whether or not the upgrade was bought.
void UpgradeDescriptionMenu::HandleAdPurchaseDone(bool /*bought*/) {
    _purchasePressed = false;
    Hide();
}
