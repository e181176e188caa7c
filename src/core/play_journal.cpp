#include "core/play_journal.h"

#include <string>

#include "platform/log.h"

namespace convoy {
namespace {

// The rate prompt's own text, as it will read once the text table lands.
constexpr std::string_view kRatePromptText = "Text_description_rate_me";

}  // namespace

void JournalMessages::ShowMessage(std::string_view text) {
    platform::LogDebug("message: " + std::string(text));
    journal_->NoteMessage(text);
}

void JournalMessages::ShowRate(bool is_force_open) {
    platform::LogDebug(is_force_open ? "rate prompt (forced)" : "rate prompt");
    journal_->NoteMessage(kRatePromptText);
}

}  // namespace convoy
