/*
 * Builds the diamond panel and the coca exchange panel from code. Each builder lays out its
 * elements, gathers references to those the view will work with in a Parts struct, and adds the
 * view component to the root last, once that struct is complete. The buttons are therefore wired
 * before the view exists, and the close and exchange handlers look up their target when pressed.
 */
#include "features/currency_panels.h"

#include <string>

#include "core/application_language.h"
#include "core/panel_layout.h"
#include "features/feature_layout.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using platform::SceneObject;
using platform::Vec2;

constexpr platform::Color kInk = panel_layout::kPanelInk;
constexpr platform::Color kGold = panel_layout::kGold;
// What the free item gives for one video.
constexpr int kFreeDiamonds = 5;

// Positions count down from the card's top edge to an element's centre. The buy button at -150
// with a height of 68 covers 116 to 184, which keeps it inside the card's 200 and below the icon,
// which ends at 96.
DiamondItemView& AddFreeItem(SceneObject& face) {
    SceneObject& card = Element(face, "FreeItem", kTop, kCentre, {0.0f, -200.0f}, {240.0f, 200.0f});
    Plain(card, {255, 255, 255, 110}, false);
    Picture(Element(card, "Icon", kTop, kCentre, {-30.0f, -56.0f}, {80.0f, 80.0f}), "diamond");
    DiamondItemView::Parts parts;
    SceneObject& value = Element(card, "Value", kTop, kCentre, {50.0f, -56.0f}, {90.0f, 60.0f});
    parts._TextValue = value.refTo(Text(value, 44.0f, kGold, true, platform::TextAlign::Left));
    SceneObject& badge = Element(card, "Sale", kTopRight, kCentre, {-10.0f, -10.0f}, {80.0f, 30.0f});
    Plain(badge, {230, 57, 70, 255}, false);
    SceneObject& badgeText = Cover(badge, "Text");
    parts._TextSalePercents = badgeText.refTo(Text(badgeText, 16.0f, platform::kWhite, true));
    parts._TransformSale = badge.ref();
    const WideButton buy = AddWideButton(card, "diamonds.free", "button_green", "currency_ads",
                                         {0.0f, -150.0f}, {210.0f, 68.0f}, false);
    parts._TextPrices = buy.top;
    parts.buyGroup = buy.group;
    // The label goes in as a pointer to the language text, while the amount is a plain number.
    DiamondItemData data{kFreeDiamonds, std::string(), &ApplicationLanguage::Text_label_free};
    auto& item = card.addComponent<DiamondItemView>(std::move(data), std::move(parts));
    // The item is held by reference: it sits on the card, and the button is a child of that card.
    buy.button->addOnClick([&item] { item.DoBuy(); });
    return item;
}

// A button with a word on it that runs `handler` on the coca panel.
platform::ObjectRef<platform::Label> CocaButton(SceneObject& face, SceneObject& root, const std::string& name,
                                                const char* picture, Vec2 position, Vec2 size,
                                                void (UICocaManager::*handler)()) {
    // The handler is tied to the root, not to a view, because the UICocaManager is added there
    // only after its buttons. The label is created without a word; the caller sets it or keeps the
    // returned reference.
    SceneObject& button = Element(face, name, kTop, kCentre, position, size);
    Picture(button, picture, true);
    Pressable(button, name, root, handler);
    SceneObject& text = Cover(button, "Label", 6.0f);
    return text.refTo(Text(text, 24.0f, platform::kWhite, true));
}

}  // namespace

UIDiamondManager& BuildDiamondPanel(SceneObject& root) {
    const Window window = ModalWindow(root, "Panel", {420.0f, 420.0f});
    SceneObject& face = *window.face;
    UIDiamondManager::Parts parts;
    parts._TransformHud = window.veil->ref();
    parts._LabelDiamondShop = Line(face, "Title", -56.0f, 320.0f, 38.0f, kGold);
    DiamondItemView& item = AddFreeItem(face);
    parts._ItemViewFree = item.sceneObject().refTo(item);
    // The card is centred at -200 and 200 high, so it ends at -300 and leaves this line free below
    // it.
    parts._TextNextTimeViewFree = Line(face, "NextTime", -340.0f, 320.0f, 24.0f, kInk);
    // The manager is looked up at the click, so the panel can be built before there is one;
    // without a manager the click does nothing.
    AddCloseButton(face, "diamonds.close")->addOnClick([] {
        if (DiamondManager* manager = DiamondManager::Instance()) manager->DisableHud();
    });
    return root.addComponent<UIDiamondManager>(std::move(parts));
}

UICocaManager& BuildCocaPanel(SceneObject& root) {
    const Window window = ModalWindow(root, "Panel", {440.0f, 460.0f});
    SceneObject& face = *window.face;
    UICocaManager::Parts parts;
    parts._TransformHud = window.veil->ref();
    parts._LabelCurrencyExchange = Line(face, "Title", -56.0f, 340.0f, 38.0f, kGold);

    SceneObject& field = Element(face, "Value", kTop, kCentre, {0.0f, -150.0f}, {300.0f, 80.0f});
    Plain(field, {255, 255, 255, 200}, false);
    Picture(Element(field, "Icon", kLeft, kCentre, {40.0f, 0.0f}, {56.0f, 56.0f}), "currency_coca");
    // Set 30 right of the middle to clear the icon: in a field 300 wide the icon covers 12 to 68
    // from the left and the amount 80 to 280.
    SceneObject& amount = Element(field, "Amount", kCentre, kCentre, {30.0f, 0.0f}, {200.0f, 70.0f});
    parts._IPValueExchange = amount.refTo(Text(amount, 44.0f, CocaManager::AffordableColor, true));

    // Four buttons of 86 stand 100 apart, which leaves gaps of 14. The outer edges lie 193 from
    // the middle, within the 220 that half the window gives.
    const Vec2 small{86.0f, 64.0f};
    parts._LabelMin =
        CocaButton(face, root, "coca.min", "button_blue", {-150.0f, -250.0f}, small, &UICocaManager::Min);
    // Minus and plus carry fixed signs and are finished here, while the labels of min and max go
    // into the parts for the view.
    CocaButton(face, root, "coca.minus", "button_orange", {-50.0f, -250.0f}, small, &UICocaManager::Minus)
        ->setText("-");
    CocaButton(face, root, "coca.plus", "button_orange", {50.0f, -250.0f}, small, &UICocaManager::Plus)
        ->setText("+");
    parts._LabelMax =
        CocaButton(face, root, "coca.max", "button_blue", {150.0f, -250.0f}, small, &UICocaManager::Max);
    // The exchange button carries the price of the chosen amount, so the player sees why it is red.
    const WideButton exchange = AddWideButton(face, "coca.exchange", "button_green", "currency_cash",
                                              {0.0f, -360.0f}, {280.0f, 76.0f}, true);
    parts._LabelExchange = exchange.top;
    parts.price = exchange.bottom;
    // Captures the root, which must outlive the button, and finds the view on it at the click,
    // since the view is added only by the last line of this function.
    exchange.button->addOnClick([&root] {
        if (auto* view = root.getComponent<UICocaManager>()) view->Exchange();
    });
    AddCloseButton(face, "coca.close")->addOnClick([&root] {
        if (auto* view = root.getComponent<UICocaManager>()) view->CloseHud();
    });
    return root.addComponent<UICocaManager>(std::move(parts));
}

}  // namespace convoy
