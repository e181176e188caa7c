/*
 * Shows the wave banners and the round's progress bar. The two banner methods are routines: they
 * switch their own banner on and the other off, pop the texts in, wait, and hide their banner
 * again, so a caller that waits for one resumes once it is gone. Labels are reached through
 * references that are tested before use, so a missing label skips its step while the timing stays
 * the same. UpdateWaveProgress is a plain call that reads the wave's state from EnemyManager.
 */
#include "ui/hud_banners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "combat/enemy_manager.h"
#include "combat/wave_texts.h"
#include "core/application_language.h"
#include "core/durations.h"
#include "core/vector.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::layout::SetFill;
using platform::layout::SetText;

// How long each banner stays up once it has popped in.
constexpr double kNewWaveSeconds = 2.0;
constexpr double kGameOverTitleSeconds = 1.0;
constexpr double kGameOverSeconds = 2.5;

// A tip longer than this many characters goes on two lines, split at the space nearest its middle.
constexpr std::size_t kTipLineLength = 40;

// Returns the two lines, the second empty when the tip is not split. A tip of 50 characters has
// its middle at 25; with spaces at 22 and 27 the later one is nearer (2 against 3), so the first
// line is characters 0 to 26 and the second starts at 28.
std::pair<std::string, std::string> SplitTip(const std::string& tip) {
    if (tip.size() <= kTipLineLength) return {tip, {}};
    const std::size_t middle = tip.size() / 2;
    const std::size_t before = tip.rfind(' ', middle);
    const std::size_t after = tip.find(' ', middle);
    std::size_t cut = before;
    // Takes the later space when there is none before the middle or when it is strictly nearer; a
    // tie keeps the earlier one.
    if (cut == std::string::npos || (after != std::string::npos && after - middle < middle - before))
        cut = after;
    // A long tip without a space stays whole on one line.
    if (cut == std::string::npos) return {tip, {}};
    return {tip.substr(0, cut), tip.substr(cut + 1)};
}

void PopIn(platform::SceneObject& target) {
    platform::TweenRunner& tweens = target.engine().tweens();
    // Must come before the scale is zeroed: completing an older pop-in afterwards would put the
    // label back to full size.
    tweens.completeTweensOf(target);
    target.transform().setLocalScale(Vector::Vector3Zero);
    tweens.scale(target, Vector::Vector3One, Durations::DurationScale).setEase(platform::Ease::OutBack);
}

}  // namespace

// The text is taken by value because the routine runs on after the call, when a caller's string
// may be gone.
platform::Routine HudBanners::EnableNewWave(std::string text) const {
    SetActive(parts_.transform_new_wave, true);
    SetActive(parts_.transform_game_over, false);
    if (platform::TextLabel* label = parts_.text_new_wave.get()) {
        label->setText(text);
        PopIn(label->sceneObject());
    }
    // The first wait covers the pop-in, the second the time the banner stands at full size.
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kNewWaveSeconds};
    SetActive(parts_.transform_new_wave, false);
    co_await platform::NextFrame{};
}

platform::Routine HudBanners::EnableGameOver(std::string title, std::string description) const {
    SetActive(parts_.transform_game_over, true);
    SetActive(parts_.transform_new_wave, false);
    platform::SceneObject* titleObject = ObjectOf(parts_.text_game_over);
    platform::SceneObject* descriptionObject = ObjectOf(parts_.text_description_game_over);
    platform::SceneObject* tipObject = ObjectOf(parts_.text_description_tips_game);
    platform::SceneObject* restObject = ObjectOf(parts_.text_description_tips_game_rest);
    if (titleObject != nullptr) {
        parts_.text_game_over->setText(title);
        PopIn(*titleObject);
    }
    if (descriptionObject != nullptr) {
        parts_.text_description_game_over->setText(description);
        // The description waits hidden until the title has had its time alone; it is switched on
        // again after the waits below. The tip does the same.
        descriptionObject->setActive(false);
    }
    auto [tip, rest] = SplitTip(ApplicationLanguage::GetRandomTipsGame());
    // Without a label for the second line, the two halves are joined again with the space that the
    // split removed.
    if (restObject != nullptr)
        parts_.text_description_tips_game_rest->setText(rest);
    else
        tip += rest.empty() ? "" : " " + rest;
    if (tipObject != nullptr) {
        parts_.text_description_tips_game->setText(tip);
        tipObject->setActive(false);
    }
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kGameOverTitleSeconds};
    // Looked up again: the labels may have gone while the banner waited.
    for (platform::SceneObject* line :
         {ObjectOf(parts_.text_description_game_over), ObjectOf(parts_.text_description_tips_game)}) {
        if (line == nullptr) continue;
        line->setActive(true);
        PopIn(*line);
    }
    // The banner stays up for two pop-ins plus 1.0 and 2.5 seconds, and one more frame before it
    // is hidden.
    co_await platform::WaitForSeconds{Durations::DurationScale};
    co_await platform::WaitForSeconds{kGameOverSeconds};
    co_await platform::NextFrame{};
    SetActive(parts_.transform_game_over, false);
}

void HudBanners::UpdateWaveProgress() const {
    const EnemyManager* enemies = EnemyManager::Instance();
    if (enemies == nullptr) return;
    SetText(parts_.text_wave, WaveTexts::NewWave(PlayerData::LevelRound));
    // The round's share done: the wave levels behind, and the kills of the one being fought.
    const int levels = std::max(1, enemies->LastWaveLevel());
    // Before a wave has enemies its total is 0, and the share counts as 0 instead of dividing by
    // it.
    const float ofLevel = enemies->TotalInWave() > 0 ? static_cast<float>(enemies->Destroyed()) /
                                                           static_cast<float>(enemies->TotalInWave())
                                                     : 0.0f;
    // On wave level 3 of 5 with 5 of 10 enemies destroyed: (2 + 0.5) / 5 = 0.5. Capping ofLevel at
    // 1 keeps extra kills from counting towards the next level.
    const float done =
        (static_cast<float>(enemies->WaveLevel() - 1) + std::min(ofLevel, 1.0f)) / static_cast<float>(levels);
    SetFill(parts_.bar_wave_progress, std::clamp(done, 0.0f, 1.0f));
}

}  // namespace convoy
