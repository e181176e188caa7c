/*
 * Turns scores, amounts and custom stats into URL query parameters and sends each event as a GET
 * request on a worker. The public Submit methods build the parameter string, and Submit holds it
 * until the advertising id is known, then passes it to the base class through LogEvent. SendEvent
 * adds the server address, app identifier and id and hands the request to the worker; update
 * collects the answers. awake must run first, since it checks the address and creates the worker.
 */
#include "services/network_stats_sender.h"

#include <cctype>
#include <chrono>

#include "platform/desktop_advertising_id.h"
#include "platform/engine.h"
#include "services/gaid_getter.h"

namespace convoy {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// Encodes the value but not the name, so a name that is not a plain literal has to be encoded by
// the caller, as SubmitCustomStats does. The leading \"&\" fits because RequestFor puts game_id
// and gaid first.
std::string Pair(std::string_view name, std::string_view value) {
    return "&" + std::string(name) + "=" + PercentEncoded(value);
}

}  // namespace

std::string PercentEncoded(std::string_view value) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        // The unsigned copy is needed because isalnum is undefined for negative values, and a
        // plain char above 0x7F may be negative. It also keeps the shift below within kHex: a
        // space, 0x20, gives digits 2 and 0, so \"%20\".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4U];
            encoded += kHex[byte & 0x0FU];
        }
    }
    return encoded;
}

NetworkStatsSender::NetworkStatsSender(std::string serverBase, std::string packageId)
    : GdprDependAnalyticsService(std::string(ServiceName)),
      serverBase_(std::move(serverBase)),
      packageId_(std::move(packageId)) {}

NetworkStatsSender::~NetworkStatsSender() = default;

void NetworkStatsSender::awake() {
    Singleton::awake();
    // A duplicate instance stops here and gets no worker.
    if (Instance() != this) return;
    if (serverBase_.empty()) {
        Log("no stats server address: nothing is reported");
    } else if (!platform::IsServerUrl(serverBase_)) {
        platform::LogError("Analytics [" + std::string(ServiceName) +
                           "]: refused stats server address (https only): nothing is reported");
        // Clearing the address makes enabled() false, so Submit drops events instead of holding
        // them for a worker that will not exist.
        serverBase_.clear();
    } else {
        worker_ = std::make_unique<platform::HttpWorker>(platform::InstalledHttp());
    }
}

double NetworkStatsSender::Now() const { return engine().time().time(); }

std::string NetworkStatsSender::AppIdentifier() const {
    return isCustomIdentifier_ ? identifierCustom_ : packageId_;
}

// An empty identifier brings back the package id. RequestFor reads the identifier at send time, so
// events still waiting go out under the new one.
void NetworkStatsSender::SetAppIdentifier(std::string_view identifier) {
    isCustomIdentifier_ = !identifier.empty();
    identifierCustom_ = std::string(identifier);
    Log(identifier.empty() ? "Set default identifier: " + packageId_
                           : "Set custom identifier: " + identifierCustom_);
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier, int seconds) {
    scoreMultiplier_ = multiplier;
    multiplierEndsAt_ = Now() + seconds;
}

void NetworkStatsSender::SetScoreMultiplier(int multiplier) {
    scoreMultiplier_ = multiplier;
    // Drops the end time of an earlier timed multiplier, which would otherwise reset this one to
    // 1.
    multiplierEndsAt_.reset();
}

int NetworkStatsSender::MultipliedScore(int score) {
    Log("SCORE " + std::to_string(score) + " MULT " + std::to_string(scoreMultiplier_));
    // Expiry is noticed here, when a score is submitted, not by a timer. With multiplier 3 set at
    // 100 for 60 seconds, a score of 5 gives 15 at 160 and 5 at 161.
    if (multiplierEndsAt_ && Now() > *multiplierEndsAt_) {
        scoreMultiplier_ = 1;
        multiplierEndsAt_.reset();
    }
    return score * scoreMultiplier_;
}

void NetworkStatsSender::SubmitScore(int score, bool isNewRecord) {
    Submit(Pair("score", std::to_string(MultipliedScore(score))) + Pair("is_new_record", Flag(isNewRecord)));
}

void NetworkStatsSender::SubmitAmount(int amount, bool isNewRecord) {
    Submit(Pair("amount", std::to_string(amount)) + Pair("is_new_record", Flag(isNewRecord)));
}

void NetworkStatsSender::SubmitScoreAmount(int score, int amount, bool isNewRecord) {
    Submit(Pair("score", std::to_string(MultipliedScore(score))) + Pair("amount", std::to_string(amount)) +
           Pair("is_new_record", Flag(isNewRecord)));
}

void NetworkStatsSender::SubmitCustomStats(const std::map<std::string, std::string>& stats,
                                           bool isNewRecord) {
    std::string parameters;
    for (const auto& [name, value] : stats) parameters += Pair(PercentEncoded(name), value);
    Submit(parameters + Pair("is_new_record", Flag(isNewRecord)));
}

// Adds scores up and sends the sum at most once per cooldown, measured from the last send. With a
// cooldown of 10, a 5 at time 0 goes out at once, a 3 at time 4 is held, and a 2 at time 11 sends
// 5. No timer sends a held score: it takes another call or a forced one. The multiplier applies to
// the whole sum, as it stands at the send.
void NetworkStatsSender::SubmitScoreCooldown(int score, bool isNewRecord) {
    scoreDelayed_ += score;
    // Before the first send the elapsed time is set just past the cooldown, so the first score is
    // not held.
    const double elapsed = timeLastSend_ ? Now() - *timeLastSend_ : cooldown + 1.0;
    if (elapsed > cooldown) {
        Log("SubmitScoreCooldown " + std::to_string(scoreDelayed_));
        timeLastSend_ = Now();
        SubmitScore(scoreDelayed_, isNewRecord);
        scoreDelayed_ = 0;
    } else if (!_isIgnoreOnCooldown) {
        Log("Not submit - cooldown: " + std::to_string(elapsed) +
            " delayed: " + std::to_string(scoreDelayed_));
    } else {
        Log("Not submit - cooldown: " + std::to_string(elapsed));
        // In this mode a score that arrives during the cooldown is discarded, not carried over to
        // the next send.
        scoreDelayed_ = 0;
    }
}

void NetworkStatsSender::SubmitScoreCooldownForced(bool isNewRecord) {
    Log("Force SubmitScoreCooldown " + std::to_string(scoreDelayed_));
    // The cooldown restarts even when no score is held, so a SubmitScoreCooldown call right after
    // this one waits.
    timeLastSend_ = Now();
    if (scoreDelayed_ > 0) {
        SubmitScore(scoreDelayed_, isNewRecord);
        scoreDelayed_ = 0;
    }
}

void NetworkStatsSender::SubmitScoreAmountCooldownForced(int amount, bool isNewRecord) {
    Log("Force SubmitScoreCooldown " + std::to_string(scoreDelayed_));
    timeLastSend_ = Now();
    if (scoreDelayed_ > 0) {
        SubmitScoreAmount(scoreDelayed_, amount, isNewRecord);
        scoreDelayed_ = 0;
    }
}

void NetworkStatsSender::Submit(std::string parameters) {
    if (!enabled()) return;
    GAIDGetter* ids = GAIDGetter::Instance();
    // With no id getter the event is dropped, not queued.
    if (ids == nullptr) return;
    if (ids->isGaidSet()) {
        LogEvent("", std::move(parameters));
        return;
    }
    // The request is built once the id is known, so it carries it.
    ++waitingForId_;
    ids->ExecuteOnGaid([this, parameters = std::move(parameters)] {
        // The count goes down before LogEvent takes the event over, so pendingCount does not count
        // it in two stages at once.
        --waitingForId_;
        LogEvent("", parameters);
    });
}

bool NetworkStatsSender::CheckConditions() {
    const GAIDGetter* ids = GAIDGetter::Instance();
    // SendEvent uses worker_ without a null check, so a worker has to be among the conditions for
    // sending.
    return worker_ != nullptr && ids != nullptr && ids->isGaidSet();
}

std::string NetworkStatsSender::RequestFor(const std::string& parameters) const {
    const GAIDGetter* ids = GAIDGetter::Instance();
    // The parameters are appended as they are because Pair has already encoded the values;
    // encoding them again would destroy the \"&\" and \"=\" between them. A score of 15 ends as
    // \"&score=15&is_new_record=True\".
    return serverBase_ + "progress?game_id=" + PercentEncoded(AppIdentifier()) +
           "&gaid=" + PercentEncoded(ids != nullptr ? ids->gaid() : std::string()) + parameters;
}

void NetworkStatsSender::SendEvent(const std::string& /*name*/, const std::string& parameters) {
    // Built at send time: the id is known by then, and it reaches the server only after consent.
    const std::string request = RequestFor(parameters);
    const GAIDGetter* ids = GAIDGetter::Instance();
    // The log text is built separately with the id redacted; logging the request string itself
    // would write out the full id.
    Log("RequestString = " + serverBase_ + "progress?game_id=" + PercentEncoded(AppIdentifier()) +
        "&gaid=" + platform::RedactedId(ids != nullptr ? ids->gaid() : std::string()) + parameters);
    Log("Send Request ");
    platform::HttpRequest get;
    get.url = request;
    get.timeout = std::chrono::seconds(10);
    get.connectTimeout = std::chrono::seconds(5);
    get.maxResponseBytes = std::size_t{64} * 1024U;
    worker_->submit(std::move(get));
    Log("Send Request SENDED");
}

void NetworkStatsSender::update() {
    if (worker_ == nullptr) return;
    for (const platform::HttpWorker::Finished& finished : worker_->collect()) {
        // Failures count as done too, and nothing here sends them again.
        ++done_;
        if (finished.response.ok()) {
            Log("= Request responce: " + finished.response.body.substr(0, 200));
        } else {
            // An empty error text means there is only a status to report, such as \"HTTP 404\".
            Log("= Request Error: " + (finished.response.error.empty()
                                           ? "HTTP " + std::to_string(finished.response.status)
                                           : finished.response.error));
        }
    }
}

std::size_t NetworkStatsSender::pendingCount() const {
    return queued() + static_cast<std::size_t>(waitingForId_) + (worker_ ? worker_->pending() : 0U);
}

}  // namespace convoy
