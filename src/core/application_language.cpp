/*
 * Fills the game's text fields from the current language and keeps them in step with it. Waking
 * runs StartUp, which loads the languages, subscribes to switches and selects the stored choice; a
 * switch then arrives at OnChangeLanguage, and LoadLanguage rewrites the fields and posts the
 * refresh event. The text fields are static, while the subscription and the family lengths belong
 * to the instance.
 */
#include "core/application_language.h"

#include <array>

#include "core/action_manager_extension.h"
#include "core/data_table.h"
#include "core/language_choice.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {
namespace {

const platform::LogChannel kLog{"###ApplicationLanguage: "};
// The language an unknown stored code falls back to, and the first row of the picker.
constexpr const char* kFallbackLanguage = "en";

// Turns one name into both the lookup key and the address of the field with that name, so the two
// cannot drift apart.
#define CONVOY_TEXT_ENTRY(name) ApplicationLanguage::SingleText{#name, &ApplicationLanguage::name},
const std::array kSingleTexts{CONVOY_SINGLE_TEXTS(CONVOY_TEXT_ENTRY)};
#undef CONVOY_TEXT_ENTRY

std::string RandomElement(const std::vector<std::string>& family, platform::Random& dice) {
    if (family.empty()) return {};
    // The bounds are 0 and the element count, so the draw relies on range leaving out its upper
    // end.
    return family[static_cast<std::size_t>(dice.range(0, static_cast<int>(family.size())))];
}

}  // namespace

std::span<const ApplicationLanguage::SingleText> ApplicationLanguage::SingleTexts() { return kSingleTexts; }

std::vector<ApplicationLanguage::TextFamily> ApplicationLanguage::TextFamilies() const {
    return {
        {"Text_label_item_name_", &Text_label_item_name, kItemNameCount},
        {"Text_title_notification_", &Text_title_notification, size_title_notification},
        {"Text_description_notification_", &Text_description_notification, size_description_notification},
        {"Text_tips_game_", &Text_tips_game, size_tips_game},
    };
}

// "Text_tips_game_" and 3 give "Text_tips_game_3", which LoadLanguage stores as element 2.
std::string ApplicationLanguage::FamilyKey(std::string_view keyPrefix, int number) {
    return std::string(keyPrefix) + std::to_string(number);
}

ApplicationLanguage::ApplicationLanguage(std::filesystem::path languageFolder)
    : share_instance(std::move(languageFolder), kFallbackLanguage) {}

std::filesystem::path ApplicationLanguage::DefaultLanguageFolder() { return DataDirectory() / "lang"; }

void ApplicationLanguage::awake() {
    Singleton<ApplicationLanguage>::awake();
    // Only the instance registered as the singleton subscribes and writes the shared fields, so a
    // second one stays idle.
    if (Instance() == this) StartUp();
}

void ApplicationLanguage::StartUp() {
    share_instance.loadLanguages();
    // Token 0 means not yet subscribed, so a second StartUp adds no second callback. Subscribing
    // comes before setLanguage so that the first switch is heard too.
    if (changeToken_ == 0)
        changeToken_ = share_instance.subscribeLanguageChanged([this] { OnChangeLanguage(); });
    share_instance.setLanguage(LanguageChoice::Code);
}

void ApplicationLanguage::ChangeLanguage(std::string_view language_Code) {
    share_instance.setLanguage(language_Code);
    // The code actually in use, so an unknown code is not kept and the picker always finds its button.
    LanguageChoice::Code = std::string(share_instance.currentLanguageCode());
    LanguageChoice::Save();
}

void ApplicationLanguage::ChangeLanguage(LanguageId id) { ChangeLanguage(LanguageEnums::GetLanguageKey(id)); }

int ApplicationLanguage::GetSizeLanguage() const { return share_instance.languageCount(); }

std::vector<platform::SupportedLanguage> ApplicationLanguage::GetSupportLanguage() const {
    return share_instance.supportedLanguages();
}

std::string ApplicationLanguage::GetItemName(int level) {
    // Levels count from 1, so level 1 is element 0. Before the first LoadLanguage the table is
    // empty and every level is refused.
    if (level < 1 || level > static_cast<int>(Text_label_item_name.size())) {
        kLog.Warning("no item name for level " + std::to_string(level));
        return {};
    }
    return Text_label_item_name[static_cast<std::size_t>(level - 1)];
}

std::string ApplicationLanguage::GetRandomTipsGame() {
    return RandomElement(Text_tips_game, platform::Dice());
}
std::string ApplicationLanguage::GetRandomTitleNotification(platform::Random& dice) {
    return RandomElement(Text_title_notification, dice);
}
std::string ApplicationLanguage::GetRandomDescriptionNotification(platform::Random& dice) {
    return RandomElement(Text_description_notification, dice);
}

void ApplicationLanguage::OnChangeLanguage() { LoadLanguage(); }

void ApplicationLanguage::LoadLanguage() {
    for (const auto& text : kSingleTexts) *text.field = share_instance.getText(text.key);
    for (const auto& family : TextFamilies()) {
        // Emptied first, or the new texts would land behind the old ones and the element numbers
        // would still lead to the old language.
        family.field->clear();
        for (int number = 1; number <= family.size; ++number) {
            family.field->push_back(share_instance.getText(FamilyKey(family.keyPrefix, number)));
        }
    }
    // Posted last, so listeners that read the fields find the new language in all of them.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshLanguage);
}

}  // namespace convoy
