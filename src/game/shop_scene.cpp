/*
 * Builds the shop's panel and hands its pieces to the components that drive them. AddShop makes a
 * window with an item face and an equipment face, plus two tabs. The helpers lay out pieces and
 * return or store references to them in parts structs, and a struct is moved into its component
 * only once it is filled. OpenShopFromHud gives the HUD doors that look for the shop at the moment
 * they are used.
 */
#include "game/shop_scene.h"

#include <string>

#include "core/equipment_enums.h"
#include "core/panel_layout.h"
#include "features/equipment_offer.h"
#include "features/shop_manager.h"
#include "game/panel_widgets.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;
using namespace panel_widgets;

constexpr Vec2 kWindowSize{500.0f, 840.0f};
constexpr Vec2 kPageButton{64.0f, 64.0f};
constexpr Vec2 kActionButton{210.0f, 92.0f};
constexpr Vec2 kTabButton{200.0f, 60.0f};
constexpr Vec2 kRowSize{456.0f, 96.0f};
constexpr Vec2 kRowButton{150.0f, 46.0f};
constexpr Vec2 kSmallIcon{30.0f, 30.0f};
constexpr float kRowStep = 102.0f;
// The top edge of the first row, not its centre. Rows are 96 high and 102 apart, so 6 stays free
// between them.
constexpr float kRowsTop = -110.0f;
constexpr Color kRowFace{226, 232, 238, 255};
constexpr float kBarLabelWidth = 160.0f;

// A pressable picture centred on `position` from the parent's `anchor`.
template <class Controller>
SceneObject& Button(SceneObject& parent, std::string name, std::string picture, Vec2 anchor, Vec2 position,
                    Vec2 size, SceneObject& owner, void (Controller::*handler)()) {
    // The pivot is fixed at kCentre, so position is the button's middle. parent only places the
    // button; owner is the object whose Controller gets the press, and the two may differ.
    return PictureButton(parent, std::move(name), std::move(picture), anchor, kCentre, position, size, owner,
                         handler);
}

platform::ObjectRef<platform::Button> ButtonRef(SceneObject& object) {
    return object.refTo(*object.getComponent<platform::Button>());
}

// A price beside its currency picture, the pair centred in the parent at `y`.
platform::ObjectRef<platform::Label> AddPrice(SceneObject& parent, float y, float width, float fontSize,
                                              platform::ObjectRef<platform::UiImage>* icon) {
    SceneObject& row = Element(parent, "Price", kCentre, kCentre, {0.0f, y}, {width, 34.0f});
    float left = 0.0f;
    if (icon != nullptr) {
        SceneObject& picture = Element(row, "Currency", kLeft, kLeft, {}, kSmallIcon);
        *icon = picture.refTo(Picture(picture, "currency_cash"));
        left = kSmallIcon.x + 4.0f;
    }
    // With an icon the amount starts right after it and is aligned left; without one it takes the
    // whole row and is centred. For a width of 170 that means 136 starting at x 34, or all 170
    // from x 0.
    SceneObject& text = Element(row, "Amount", kLeft, kLeft, {left, 0.0f}, {width - left, 34.0f});
    return text.refTo(Text(text, fontSize, platform::kWhite, true,
                           icon != nullptr ? platform::TextAlign::Left : platform::TextAlign::Centre));
}

// A discount ribbon with its "-12.50%".
SceneObject& AddBanner(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                       platform::ObjectRef<platform::Label>& text) {
    // Centred 202 above the bottom, the ribbon's lower edge is at 182, just over the action
    // buttons, whose top edge is at 134 + 46 = 180.
    SceneObject& banner = Element(parent, std::move(name), anchor, kCentre, position, {124.0f, 40.0f});
    Picture(banner, "button_orange");
    text = AddText(banner, "Text", kCentre, {0.0f, 1.0f}, {116.0f, 34.0f}, 20.0f, platform::kWhite);
    return banner;
}

void AddPageButton(SceneObject& face, std::string name, std::string_view arrow, float x, SceneObject& owner,
                   void (UIItemView::*handler)()) {
    SceneObject& button =
        Button(face, std::move(name), "button_blue", kTop, {x, -220.0f}, kPageButton, owner, handler);
    AddText(button, "Arrow", kCentre, {0.0f, 2.0f}, kPageButton, 34.0f, platform::kWhite)->setText(arrow);
}

// Fills the display side of ItemViewParts: texts, bars, picture and ribbons. AddItemButtons adds
// the buttons to the same struct, and both must run before the struct is moved into UIItemView.
SceneObject& AddItemFace(SceneObject& window, ItemViewParts& parts) {
    SceneObject& face = Cover(window, "ItemFace");
    parts.label_shop = AddText(face, "Title", kTop, {0.0f, -48.0f}, {340.0f, 56.0f}, 40.0f, kGold);
    SceneObject& stage = Element(face, "Stage", kTop, kCentre, {0.0f, -220.0f}, {190.0f, 190.0f});
    Picture(stage, "fx_sunshine");
    SceneObject& picture = Element(face, "Picture", kTop, kCentre, {0.0f, -220.0f}, {160.0f, 160.0f});
    parts.picture = picture.refTo(Picture(picture, ""));
    SceneObject& star = Element(face, "LevelStar", kTop, kCentre, {-120.0f, -126.0f}, {64.0f, 64.0f});
    Picture(star, "star");
    parts.text_level = AddText(star, "Level", kCentre, {0.0f, -2.0f}, {50.0f, 30.0f}, 22.0f, kStarInk);
    parts.text_count = AddText(face, "Count", kTop, {150.0f, -126.0f}, {80.0f, 30.0f}, 20.0f, kSlate);
    parts.banner_discount_buy =
        AddBanner(face, "DiscountBuy", kBottom, {-115.0f, 202.0f}, parts.text_discount_buy).ref();
    parts.banner_discount_upgrade =
        AddBanner(face, "DiscountUpgrade", kBottom, {115.0f, 202.0f}, parts.text_discount_upgrade).ref();
    parts.text_name = AddText(face, "Name", kTop, {0.0f, -340.0f}, {420.0f, 36.0f}, 28.0f, kSlate);
    parts.label_earning = AddBar(face, "BarEarning", "coin", -392.0f, parts.bar_earning, kBarLabelWidth);
    parts.label_speed = AddBar(face, "BarSpeed", "icon_speed_up", -428.0f, parts.bar_speed, kBarLabelWidth);
    parts.label_damage = AddBar(face, "BarDamage", "fx_hit", -464.0f, parts.bar_damage, kBarLabelWidth);
    parts.text_earning = AddText(face, "Earning", kTop, {0.0f, -512.0f}, {420.0f, 32.0f}, 24.0f, kSlate);
    parts.text_damage = AddText(face, "Damage", kTop, {0.0f, -548.0f}, {420.0f, 32.0f}, 22.0f, kSlate);
    parts.text_upgrade_level =
        AddText(face, "Upgrades", kTop, {0.0f, -584.0f}, {420.0f, 32.0f}, 22.0f, kSlate);
    return face;
}

// AddShop passes the item face as both face and owner, because the UIItemView that handles these
// presses sits on the face itself.
void AddItemButtons(SceneObject& face, SceneObject& owner, ItemViewParts& parts) {
    AddPageButton(face, "shop.prev", "<", -190.0f, owner, &UIItemView::InteractPrev);
    AddPageButton(face, "shop.next", ">", 190.0f, owner, &UIItemView::InteractNext);
    // At -115 and 115 with a width of 210, the two action buttons keep 20 between them. Their
    // lower edge, 134 - 46 = 88, clears the tabs, which reach up to 76.
    SceneObject& buy = Button(face, "shop.buy", "button_green", kBottom, {-115.0f, 134.0f}, kActionButton,
                              owner, &UIItemView::InteractBuy);
    parts.button_buy = ButtonRef(buy);
    parts.label_buy = AddText(buy, "Label", kTop, {0.0f, -24.0f}, {190.0f, 34.0f}, 24.0f, platform::kWhite);
    parts.text_price_buy = AddPrice(buy, -16.0f, 170.0f, 24.0f, &parts.icon_currency);
    SceneObject& upgrade = Button(face, "shop.upgrade_profit", "button_blue", kBottom, {115.0f, 134.0f},
                                  kActionButton, owner, &UIItemView::InteractUpgrade);
    parts.button_upgrade = ButtonRef(upgrade);
    parts.label_upgrade =
        AddText(upgrade, "Label", kTop, {0.0f, -24.0f}, {190.0f, 34.0f}, 24.0f, platform::kWhite);
    parts.text_price_upgrade = AddPrice(upgrade, -16.0f, 170.0f, 24.0f, nullptr);
    CloseButton(face, "shop.close", owner, &UIItemView::InteractClose);
}

platform::ObjectRef<UIEquipmentView> AddEquipmentRow(platform::Engine& engine, SceneObject& list,
                                                     AbilityId id, float y) {
    // The id is used directly as an index into EquipmentKey, so a new AbilityId needs an entry at
    // its own place in that table. The key also names the row and its button.
    const std::string key(EquipmentEnums::EquipmentKey[static_cast<std::size_t>(id)]);
    SceneObject& row = Element(list, "Row_" + key, kTop, kCentre, {0.0f, y}, kRowSize);
    Plain(row, kRowFace, false);
    EquipmentViewParts parts;
    SceneObject& icon = Element(row, "Icon", kLeft, kCentre, {46.0f, 0.0f}, {68.0f, 68.0f});
    parts.icon_equipment = icon.refTo(Picture(icon, ""));
    WrappedLabel& description = AddWrappedText(engine, row, "Description", kTopLeft, {270.0f, -28.0f}, 350.0f,
                                               2, {17.0f, kSlate, true});
    parts.description_equipment = description.sceneObject().refTo(description);
    SceneObject& level = Element(row, "Level", kBottomLeft, kLeft, {92.0f, 26.0f}, {130.0f, 30.0f});
    parts.level_equipment = level.refTo(Text(level, 20.0f, kSlate, true, platform::TextAlign::Left));
    // The row is the owner, so a press goes to the UIEquipmentView added to this same row below,
    // once parts is complete.
    SceneObject& button = Button(row, "equipment." + key, "button_green", kBottomRight, {-86.0f, 28.0f},
                                 kRowButton, row, &UIEquipmentView::InteractUpgrade);
    parts.interact_upgrade = ButtonRef(button);
    parts.price_upgrade_equipment = AddPrice(button, 0.0f, 132.0f, 20.0f, &parts.icon_currency);
    return row.refTo(row.addComponent<UIEquipmentView>(std::move(parts), id));
}

// The tabs are children of the window and not of a face, so they do not depend on which face is
// active. Their owner is root, where ShopManager sits, and both the image and the label of a tab
// go into ShopParts.
void AddTabs(SceneObject& window, SceneObject& owner, ShopParts& parts) {
    SceneObject& items = Button(window, "shop.items", "button_orange", kBottom, {-110.0f, 46.0f}, kTabButton,
                                owner, &ShopManager::InteractItemsTab);
    parts.tab_items_face = items.refTo(*items.getComponent<platform::UiImage>());
    parts.tab_items =
        AddText(items, "Label", kCentre, {0.0f, 2.0f}, {186.0f, 40.0f}, 24.0f, platform::kWhite);
    SceneObject& equipment = Button(window, "shop.equipment", "button_orange", kBottom, {110.0f, 46.0f},
                                    kTabButton, owner, &ShopManager::InteractEquipmentTab);
    parts.tab_equipment_face = equipment.refTo(*equipment.getComponent<platform::UiImage>());
    parts.tab_equipment =
        AddText(equipment, "Label", kCentre, {0.0f, 2.0f}, {186.0f, 40.0f}, 24.0f, platform::kWhite);
}

}  // namespace

void OpenShopFromHud(UIGameManager& hud) {
    // One door serves both panels. It captures nothing and looks the managers up on each call, so
    // it may be set before the shop is built and keeps no reference to hud. Without a shop it
    // opens nothing and still returns true.
    const auto items = [] {
        if (ShopManager* shop = ShopManager::Instance()) shop->EnableItemShop();
        if (UIGameManager* shown = UIGameManager::Instance()) shown->SetStateNoticeShop(false);
        return true;
    };
    hud.SetPanelDoor(HudPanel::Shop, items);
    hud.SetPanelDoor(HudPanel::ItemShop, items);
    hud.SetPanelDoor(HudPanel::EquipmentShop, [] {
        if (ShopManager* shop = ShopManager::Instance()) shop->EnableEquipmentShop();
        return true;
    });
}

ShopManager& AddShop(platform::Engine& engine, const EquipmentGroupData& equipment) {
    SceneObject& root = engine.createObject("ShopManager");
    SceneObject& panel = Shade(root, "ShopPanel");
    SceneObject& window = Element(panel, "Window", kCentre, kCentre, {0.0f, 0.0f}, kWindowSize);
    Picture(window, "panel", true);
    ShopParts parts;
    // This refers to the panel under root, not to root itself, so switching it off leaves the
    // object that carries ShopManager active.
    parts.shop_transform = panel.ref();

    ItemViewParts item;
    SceneObject& itemFace = AddItemFace(window, item);
    // Buttons find their controller when pressed, so they may be made before it.
    AddItemButtons(itemFace, itemFace, item);
    auto& view = itemFace.addComponent<UIItemView>(std::move(item));
    parts.item_transform = itemFace.ref();
    parts.cat_shop_view = itemFace.refTo(view);

    SceneObject& equipmentFace = Cover(window, "EquipmentFace");
    parts.upgrade_transform = equipmentFace.ref();
    parts.label_equipment =
        AddText(equipmentFace, "Title", kTop, {0.0f, -48.0f}, {340.0f, 56.0f}, 40.0f, kGold);
    // Centre of the first row: -110 - 48 = -158, then -260, -362 and so on. Six rows end at -716;
    // a seventh would end at -818 and run into the tabs, whose top edge lies at -840 + 76 = -764.
    float y = kRowsTop - kRowSize.y / 2.0f;
    for (std::size_t i = 0; i < equipment.GetSize(); ++i) {
        const AbilityId id = equipment.GetData(i)->Id;
        // An ability without an effect is skipped before y moves, so it leaves no gap: if the
        // second of three has none, the rows lie at -158 and -260.
        if (!HasEffect(id)) continue;
        parts.equipment_view_list.push_back(AddEquipmentRow(engine, equipmentFace, id, y));
        y -= kRowStep;
    }
    AddTabs(window, root, parts);
    auto& shop = root.addComponent<ShopManager>(std::move(parts));
    CloseButton(equipmentFace, "equipment.close", root, &ShopManager::CloseEquipmentShop);

    return shop;
}

}  // namespace convoy
