/*
 * Loads a folder of JSON language files and answers text lookups in one current language. Loading
 * checks each file, refuses repeated codes, moves the fallback to the front and selects the first
 * entry. Lookups and switches share the language list and an index into it, where index 0 also
 * serves as the default for an unknown code. Until a load succeeds the list is empty: lookups
 * answer the key itself, and a switch logs an error without calling the handlers.
 */
#include "platform/localization.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"

namespace convoy::platform {
namespace {

const LogChannel kLog{"###Localization: "};

// Being noreturn lets callers such as ParseFile end in a failure branch without returning a value.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
    throw LanguageFileError(file.string() + ": " + std::string(problem));
}

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

const nlohmann::json& RequiredField(const nlohmann::json& root, const std::filesystem::path& file,
                                    std::string_view field) {
    const auto it = root.find(field);
    if (it == root.end()) Fail(file, Quoted(field) + " is missing");
    return *it;
}

std::string RequiredText(const nlohmann::json& root, const std::filesystem::path& file,
                         std::string_view field) {
    const auto& value = RequiredField(root, file, field);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(file, Quoted(field) + " must be a non-empty text, got " + value.dump());
    }
    return value.get<std::string>();
}

nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "cannot be read");
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(file, std::string("not valid JSON: ") + error.what());
    }
}

std::vector<std::filesystem::path> LanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and is reported
    // below as a LanguageFileError instead of a filesystem exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) Fail(folder, "cannot be listed: " + error.message());
    // Directory order is unspecified; sorting keeps the language order, and the default when no
    // fallback matches, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

Localization::Localization(std::filesystem::path folder, std::string fallbackCode)
    : folder_(std::move(folder)), fallbackCode_(std::move(fallbackCode)) {}

Localization::Language Localization::readLanguageFile(const std::filesystem::path& file) {
    const nlohmann::json root = ParseFile(file);
    if (!root.is_object()) Fail(file, "must hold one JSON object, got " + std::string(root.type_name()));
    // An unknown field is an error, so a misspelled one is reported instead of being silently
    // ignored.
    for (const auto& [field, value] : root.items()) {
        if (field != "code" && field != "name" && field != "texts")
            Fail(file, "unknown field " + Quoted(field));
    }

    Language language;
    language.info.languageCode = RequiredText(root, file, "code");
    language.info.displayName = RequiredText(root, file, "name");
    const auto& texts = RequiredField(root, file, "texts");
    if (!texts.is_object())
        Fail(file, "\"texts\" must be an object of key to text, got " + std::string(texts.type_name()));
    for (const auto& [key, value] : texts.items()) {
        if (!value.is_string()) {
            Fail(file, Quoted("texts." + key) + " must be text, got " + std::string(value.type_name()));
        }
        language.texts.emplace(key, value.get<std::string>());
    }
    return language;
}

// Everything is gathered in a local list first, so a failure in any file leaves the languages
// loaded before, and the current one, untouched.
void Localization::loadLanguages() {
    std::vector<Language> loaded;
    std::map<std::string, std::filesystem::path, std::less<>> fileOfCode;
    for (const auto& file : LanguageFiles(folder_)) {
        Language language = readLanguageFile(file);
        // When the code is taken, emplace keeps the earlier entry, so the iterator names the file
        // that claimed it first.
        const auto [it, added] = fileOfCode.emplace(language.info.languageCode, file);
        if (!added) {
            Fail(file, "\"code\" " + Quoted(language.info.languageCode) + " is already used by " +
                           it->second.filename().string());
        }
        loaded.push_back(std::move(language));
    }
    if (loaded.empty()) Fail(folder_, "holds no language files (*.json)");
    // Codes are unique here, so at most one language moves. With files de, en, fr and the fallback
    // "en" the order becomes en, de, fr; without a match it stays as sorted.
    std::stable_partition(loaded.begin(), loaded.end(), [this](const Language& language) {
        return language.info.languageCode == fallbackCode_;
    });
    languages_ = std::move(loaded);
    // The old index may not fit the new list. A reload therefore drops the earlier choice, and it
    // does not call the change handlers.
    current_ = 0;
}

void Localization::setLanguage(std::string_view languageCode) {
    if (languages_.empty()) {
        kLog.Error("no languages loaded; cannot switch to \"" + std::string(languageCode) + "\"");
        return;
    }
    const auto match = std::find_if(languages_.begin(), languages_.end(), [&](const Language& language) {
        return language.info.languageCode == languageCode;
    });
    if (match == languages_.end()) {
        kLog.Warning("unknown language \"" + std::string(languageCode) + "\", using \"" +
                     languages_.front().info.languageCode + "\"");
        current_ = 0;
    } else {
        current_ = static_cast<std::size_t>(match - languages_.begin());
    }
    // A handler may subscribe or unsubscribe while it runs; the switch tells the handlers it started with.
    const auto handlers = handlers_;
    for (const auto& [token, handler] : handlers) handler();
}

std::string Localization::getText(std::string_view key) const {
    if (languages_.empty()) return std::string(key);
    const Language& language = languages_[current_];
    const auto found = language.texts.find(key);
    if (found != language.texts.end()) return found->second;
    // Insertion succeeds only the first time for a language and key, which limits the log to one
    // line. The set survives a reload, so a key reported before stays quiet afterwards.
    if (reportedMissing_.emplace(language.info.languageCode, std::string(key)).second) {
        kLog.Warning("missing text \"" + std::string(key) + "\" in \"" + language.info.languageCode + "\"");
    }
    return std::string(key);
}

bool Localization::hasText(std::string_view key) const {
    return !languages_.empty() && languages_[current_].texts.contains(key);
}

std::vector<SupportedLanguage> Localization::supportedLanguages() const {
    std::vector<SupportedLanguage> list;
    list.reserve(languages_.size());
    for (const auto& language : languages_) list.push_back(language.info);
    return list;
}

std::string_view Localization::currentLanguageCode() const {
    // The view points into the loaded list, so it must not be kept across loadLanguages.
    return languages_.empty() ? std::string_view() : std::string_view(languages_[current_].info.languageCode);
}

int Localization::subscribeLanguageChanged(ChangeHandler handler) {
    // Tokens count upwards and are not reused after removal, so an old token cannot remove a newer
    // handler.
    const int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void Localization::unsubscribeLanguageChanged(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

}  // namespace convoy::platform
