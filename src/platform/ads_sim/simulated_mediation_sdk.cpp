/*
 * Plays an ad network: requests change the state of a unit and queue timed events, and Pump
 * delivers those that are due to the listener. A load's outcome is decided when its time comes, in
 * Settle, not when it is asked for. Showing an ad creates a SimulatedAdScreen, which reports back
 * through OnScreenWatched and PressClose. Pump has to be called regularly, since even an event
 * with no delay waits in the queue for it.
 */
#include "platform/ads_sim/simulated_mediation_sdk.h"

#include <algorithm>

#include "platform/ads_sim/simulated_ad_screen.h"
#include "platform/engine.h"
#include "platform/network_status.h"

namespace convoy::platform {

using Kind = MediationEvent::Kind;

namespace {
// A page built without worker threads has only the main thread, which is also where a browser's ad
// network answers: the events are raised there, in Pump, as the worker would have raised them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kEventsOnWorker = false;
#else
constexpr bool kEventsOnWorker = true;
#endif
}  // namespace

SimulatedMediationSdk::SimulatedMediationSdk(SimulatedSdkSettings settings, const Clock& clock,
                                             std::uint64_t seed)
    : settings_(std::move(settings)), clock_(clock), random_(static_cast<std::mt19937::result_type>(seed)) {
    // Reads settings_, since the parameter has been moved from. With the same seed and the same
    // order of loads, a build draws the same fills.
    for (const auto& unit : settings_.units) units_.push_back(StateOf(unit));
    if (kEventsOnWorker) worker_ = std::thread([this] { WorkerLoop(); });
}

// stop_ is set under the lock so the worker cannot miss it between its check and its wait. The
// lock must be free again before join, because the worker needs it to wake up.
SimulatedMediationSdk::~SimulatedMediationSdk() {
    {
        const std::scoped_lock guard(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// The worker holds lock_ while it raises events, so this call waits until a batch in progress
// there is finished.
void SimulatedMediationSdk::SetListener(MediationListener* listener) {
    const std::scoped_lock guard(lock_);
    listener_ = listener;
}

void SimulatedMediationSdk::WorkerLoop() {
    std::unique_lock guard(lock_);
    while (true) {
        // The condition is checked again on each wake-up, so a spurious one does nothing. Stopping
        // comes first: a batch not yet begun is dropped.
        wake_.wait(guard, [this] { return stop_ || hasWork_; });
        if (stop_) return;
        for (const auto& event : work_) {
            if (listener_ != nullptr) listener_->OnMediationEvent(event);
        }
        work_.clear();
        hasWork_ = false;
        done_.notify_all();
    }
}

void SimulatedMediationSdk::Pump() {
    const double now = clock_.monotonicSeconds();
    if (due_.empty() || due_.front().at > now) return;
    batch_.clear();
    while (!due_.empty() && due_.front().at <= now) {
        // Copied and erased before it is handled, because Settle may schedule a banner refresh and
        // so insert into due_.
        const Due due = due_.front();
        due_.erase(due_.begin());
        // Events without an effect go out as they are; a finished load is settled first and may
        // turn into a failure or into nothing.
        if (due.effect == Effect::None) {
            batch_.push_back(due.event);
        } else if (auto event = Settle(due)) {
            batch_.push_back(*event);
        }
    }
    if (batch_.empty()) return;
    if (!worker_.joinable()) {
        // Taken out first: a listener may load or show again, which schedules more.
        work_.swap(batch_);
        for (const auto& event : work_) {
            if (listener_ != nullptr) listener_->OnMediationEvent(event);
        }
        work_.clear();
        return;
    }
    // Handed to the worker, which raises the events; the frame goes on once it has.
    std::unique_lock guard(lock_);
    work_.swap(batch_);
    hasWork_ = true;
    wake_.notify_all();
    // Waiting releases lock_, which lets the worker start. This thread stands still until the
    // batch is raised, so the listener does not run alongside the rest of the frame.
    done_.wait(guard, [this] { return !hasWork_ || stop_; });
}

// Keeps due_ sorted by time and then by order of request, so events due at the same moment go out
// in the order they were scheduled. A negative delay counts as zero.
void SimulatedMediationSdk::Schedule(double delay, MediationEvent event, Effect effect,
                                     std::uint32_t generation) {
    Due due{clock_.monotonicSeconds() + std::max(delay, 0.0), nextOrder_++, effect, std::move(event),
            generation};
    const auto place = std::upper_bound(due_.begin(), due_.end(), due, [](const Due& a, const Due& b) {
        return a.at < b.at || (a.at == b.at && a.order < b.order);
    });
    due_.insert(place, std::move(due));
}

SimulatedMediationSdk::UnitState SimulatedMediationSdk::StateOf(const SimulatedAdUnit& config) {
    UnitState state;
    state.config = config;
    return state;
}

MediationEvent SimulatedMediationSdk::Event(Kind kind, const UnitState& unit, int errorCode) {
    MediationEvent event;
    event.kind = kind;
    event.format = unit.config.format;
    event.adUnitId = unit.config.adUnitId;
    event.errorCode = errorCode;
    return event;
}

// Both id and format must match. The pointer leads into units_, which is filled in the constructor
// and not resized afterwards; showing_ relies on that.
SimulatedMediationSdk::UnitState* SimulatedMediationSdk::Find(std::string_view adUnitId,
                                                              MediationFormat format) {
    for (auto& unit : units_) {
        if (unit.config.adUnitId == adUnitId && unit.config.format == format) return &unit;
    }
    return nullptr;
}

void SimulatedMediationSdk::Initialize() {
    ++initializeRequests_;
    MediationEvent event;
    event.kind = Kind::Initialized;
    Schedule(settings_.initSeconds, event);
    initialized_ = true;
}

// Settle reads the percentage, so a change also affects loads already under way.
void SimulatedMediationSdk::SetFill(MediationFormat format, int percent) {
    for (auto& unit : units_) {
        if (unit.config.format == format) unit.config.fillPercent = std::clamp(percent, 0, 100);
    }
}

void SimulatedMediationSdk::ExpireAds() {
    for (auto& unit : units_) {
        if (unit.config.format != MediationFormat::Banner) unit.ready = false;
    }
}

void SimulatedMediationSdk::Load(std::string_view adUnitId, MediationFormat format) {
    UnitState* unit = Find(adUnitId, format);
    if (unit == nullptr) {
        // An id the network does not know never fills.
        SimulatedAdUnit unknown{std::string(adUnitId), format, 0};
        Schedule(1.0, Event(Kind::LoadFailed, StateOf(unknown), 204));
        return;
    }
    // A load already under way answers for this request too; an ad waiting to be shown is announced again.
    if (unit->loading) return;
    if (unit->ready) {
        Schedule(0.0, Event(Kind::Loaded, *unit));
        return;
    }
    unit->loading = true;
    // The queued Loaded event is only a carrier for the id and format; Settle builds the one that
    // is sent. The generation is noted now to recognise a load that has gone stale.
    Schedule(unit->config.latencySeconds, Event(Kind::Loaded, *unit), Effect::LoadDone, unit->generation);
}

std::optional<MediationEvent> SimulatedMediationSdk::Settle(const Due& due) {
    UnitState* unit = Find(due.event.adUnitId, due.event.format);
    // DestroyBanner raises the generation, so a load begun earlier is ignored. A load queued at
    // generation 0 is dropped after a destroy, while one from a new CreateBanner carries 1 and
    // counts.
    if (unit == nullptr || unit->generation != due.generation) return std::nullopt;
    const bool isBanner = unit->config.format == MediationFormat::Banner;
    if (isBanner && !unit->bannerCreated) return std::nullopt;
    unit->loading = false;
    if (!IsNetworkReachable()) return Event(Kind::LoadFailed, *unit, kNoNetworkError);
    // The draw is from 0 to 99, so 0 percent never fills, 100 always does, and 70 fills on 0 to
    // 69.
    const bool filled = std::uniform_int_distribution<int>(0, 99)(random_) < unit->config.fillPercent;
    if (!filled) return Event(Kind::LoadFailed, *unit, unit->config.errorCode);
    unit->ready = true;
    if (isBanner) {
        // A live banner refreshes itself and reports every new ad.
        unit->loading = true;
        Schedule(settings_.bannerRefreshSeconds, Event(Kind::Loaded, *unit), Effect::LoadDone,
                 unit->generation);
        // ready has just become true, so a banner that was asked to show before its ad arrived
        // appears here.
        UpdateBannerView(*unit);
    }
    return Event(Kind::Loaded, *unit);
}

void SimulatedMediationSdk::ShowInterstitial(std::string_view adUnitId, std::string_view placement) {
    Show(adUnitId, MediationFormat::Interstitial, placement);
}

void SimulatedMediationSdk::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    Show(adUnitId, MediationFormat::Rewarded, placement);
}

void SimulatedMediationSdk::Show(std::string_view adUnitId, MediationFormat format,
                                 std::string_view placement) {
    lastPlacement_ = placement;
    UnitState* unit = Find(adUnitId, format);
    // One full-screen ad at a time: a second request fails even if its own ad is ready, and that
    // ad stays ready.
    if (unit == nullptr || !unit->ready || showing_ != nullptr) {
        SimulatedAdUnit unknown{std::string(adUnitId), format};
        Schedule(0.0, Event(Kind::DisplayFailed, unit != nullptr ? *unit : StateOf(unknown), kNotReadyError));
        return;
    }
    // The ad is used up by showing it; the next show needs a new load.
    unit->ready = false;
    showing_ = unit;
    rewardEarned_ = false;
    SceneObject& root = Engine::current().createObject("SimulatedAd");
    Engine::current().dontDestroyOnLoad(root);
    screen_ = root.refTo(root.addComponent<SimulatedAdScreen>(*this, format, unit->config.adSeconds,
                                                              unit->config.closeAfterSeconds));
    Schedule(0.0, Event(Kind::Displayed, *unit));
}

std::optional<MediationFormat> SimulatedMediationSdk::ShowingFormat() const {
    if (showing_ == nullptr) return std::nullopt;
    return showing_->config.format;
}

void SimulatedMediationSdk::OnScreenWatched() {
    // Reached from the screen and from Close, so rewardEarned_ keeps the reward to one per ad.
    // Interstitials earn nothing.
    if (showing_ == nullptr || showing_->config.format != MediationFormat::Rewarded || rewardEarned_) return;
    rewardEarned_ = true;
    if (!settings_.rewardAfterHidden) Schedule(0.0, Event(Kind::Reward, *showing_));
}

void SimulatedMediationSdk::OnScreenClosed() { Close(false); }

void SimulatedMediationSdk::Close(bool watched) {
    if (showing_ == nullptr) return;
    // Must come before showing_ is cleared, or the reward would not be counted. With
    // rewardAfterHidden the events go out as Hidden, then Reward; without it, Reward comes first.
    if (watched) OnScreenWatched();
    UnitState& unit = *showing_;
    showing_ = nullptr;
    if (screen_) screen_->sceneObject().destroy();
    screen_ = {};
    Schedule(0.0, Event(Kind::Hidden, unit));
    if (rewardEarned_ && settings_.rewardAfterHidden) Schedule(0.0, Event(Kind::Reward, unit));
}

bool SimulatedMediationSdk::WatchToEnd() {
    if (showing_ == nullptr) return false;
    Close(true);
    return true;
}

// Closes at once, whatever the close delay, whereas PressClose works only when the close button is
// up. A reward already earned is kept in both cases.
bool SimulatedMediationSdk::Skip() {
    if (showing_ == nullptr) return false;
    Close(false);
    return true;
}

bool SimulatedMediationSdk::PressClose() {
    if (showing_ == nullptr || !screen_ || !screen_->isCloseUp()) return false;
    Close(false);
    return true;
}

void SimulatedMediationSdk::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    UnitState* unit = Find(adUnitId, MediationFormat::Banner);
    // An unknown id is ignored without an event, unlike in Load.
    if (unit == nullptr) return;
    unit->bannerCreated = true;
    unit->position = position;
    unit->ready = false;
    unit->loading = true;
    Schedule(unit->config.latencySeconds, Event(Kind::Loaded, *unit), Effect::LoadDone, unit->generation);
}

void SimulatedMediationSdk::SetBannerPlacement(std::string_view /*adUnitId*/, std::string_view placement) {
    lastPlacement_ = placement;
}

void SimulatedMediationSdk::ShowBanner(std::string_view adUnitId) {
    if (UnitState* unit = Find(adUnitId, MediationFormat::Banner)) {
        unit->bannerVisible = true;
        UpdateBannerView(*unit);
    }
}

void SimulatedMediationSdk::HideBanner(std::string_view adUnitId) {
    if (UnitState* unit = Find(adUnitId, MediationFormat::Banner)) {
        unit->bannerVisible = false;
        UpdateBannerView(*unit);
    }
}

void SimulatedMediationSdk::DestroyBanner(std::string_view adUnitId) {
    UnitState* unit = Find(adUnitId, MediationFormat::Banner);
    if (unit == nullptr) return;
    unit->bannerCreated = false;
    unit->bannerVisible = false;
    unit->ready = false;
    unit->loading = false;
    ++unit->generation;
    UpdateBannerView(*unit);
}

// Asks the view itself and not the flags, so a banner still waiting for its ad does not count as
// visible.
bool SimulatedMediationSdk::IsBannerVisible() const {
    return std::any_of(units_.begin(), units_.end(), [](const UnitState& unit) {
        return unit.bannerView && unit.bannerView->activeSelf();
    });
}

void SimulatedMediationSdk::UpdateBannerView(UnitState& unit) {
    // The banner needs all three: created, asked to show, and filled. Its view is built the first
    // time they hold together and after that only switched on and off.
    const bool visible = unit.bannerCreated && unit.bannerVisible && unit.ready;
    if (!unit.bannerView && visible) {
        unit.bannerView =
            BuildSimulatedBanner(unit.position == BannerPosition::TopCenter, kBannerHeight).ref();
    }
    if (unit.bannerView) unit.bannerView->setActive(visible);
}

}  // namespace convoy::platform
