#include "driver/autoplay/autoplay_session.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "driver/autoplay/game_observer.h"
#include "driver/headless_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_router.h"

namespace convoy::driver::autoplay {

AutoplaySession::AutoplaySession(platform::PreferenceStore& store, platform::UtcTime startUtc,
                                 AutoplayOptions options)
    : options_(options),
      store_(store),
      clock_(startUtc),
      policy_(options.policy),
      recorder_(options.recorder) {}

bool AutoplaySession::Run() {
    host_ = std::make_unique<GameHost>(store_, clock_, options_.seed, journal_);
    host_->start();
    for (int frame = 0; frame < options_.startFrameLimit && !host_->isReady(); ++frame)
        Frame(HeadlessDriver::FrameSeconds);
    if (!host_->isReady()) return false;

    // The bot never touches the battery setting, so the rate read now holds for the whole run.
    frameSeconds_ = 1.0 / host_->engine()->time().targetFrameRate();
    const long total = std::lround(options_.hours * 3600.0 / frameSeconds_);
    const long lookEvery = std::max(1L, std::lround(options_.lookEvery / frameSeconds_));
    // Counted in frames, so that a day of play does not drift on summed fractions.
    for (long frame = 0; frame < total; ++frame) {
        const double played = static_cast<double>(frame) * frameSeconds_;
        if (frame % lookEvery == 0) Look(played);
        Frame(frameSeconds_);
    }
    Look(static_cast<double>(total) * frameSeconds_);
    recorder_.Finish();
    host_->quit();
    host_.reset();
    return true;
}

void AutoplaySession::Frame(double seconds) {
    if (!touches_.empty()) {
        if (GameManager* board = GameManager::Instance())
            board->OnWorldTouch(touches_.front().phase, touches_.front().point);
        touches_.pop_front();
    }
    clock_.advance(seconds);
    host_->step(seconds);
    ++frames_;
    // Nobody reads the messages and sounds of an autoplay run; dropping them keeps a long run small.
    journal_.TakeMessages();
    speakers_.clearPlayed();
}

void AutoplaySession::Look(double played) {
    const GameObserver observer(*host_->engine());
    waves_.Watch();
    ProgressSample sample = observer.Sample(played);
    sample.wavesCleared = waves_.Cleared();
    sample.wavesLost = waves_.Lost();
    recorder_.Record(sample);
    // A gesture under way or a board still busy with the last move: look again later.
    if (!touches_.empty() || !observer.BoardAcceptsTouch()) return;
    Act(policy_.Choose(observer.Look(played)));
}

void AutoplaySession::Act(const Move& move) {
    if (move.kind == MoveKind::Press) {
        // A press is a finger coming down on the screen, then lifting on the button.
        if (auto* button = platform::FindPressableButton(*host_->engine(), move.button)) {
            platform::NotifyAnyTap(*host_->engine());
            button->click();
        }
        return;
    }
    if (const GameManager* board = GameManager::Instance()) touches_ = GestureFor(move, *board);
}

}  // namespace convoy::driver::autoplay
