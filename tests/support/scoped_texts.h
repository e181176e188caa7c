#pragma once

#include <string>
#include <vector>

#include "core/application_language.h"

namespace convoy::testing {

// Lets a test write the single texts of the text table and puts back what was there afterwards.
class ScopedTexts {
  public:
    ScopedTexts() {
        for (const auto& text : ApplicationLanguage::SingleTexts()) kept_.push_back(*text.field);
    }
    ~ScopedTexts() {
        auto kept = kept_.begin();
        for (const auto& text : ApplicationLanguage::SingleTexts()) *text.field = *kept++;
    }
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;

    // Every single text reads as its key in angle brackets: "<Text_label_max>".
    void ShowKeys() {
        for (const auto& text : ApplicationLanguage::SingleTexts())
            *text.field = "<" + std::string(text.key) + ">";
    }

  private:
    std::vector<std::string> kept_;
};

}  // namespace convoy::testing
