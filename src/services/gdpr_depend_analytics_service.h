#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "core/singleton.h"
#include "platform/log.h"
#include "services/gdpr_consent.h"

namespace convoy {

// Base of the analytics services: an event goes out at once when the player's analytics consent and the
// service's own channel allow it; otherwise it waits in a queue that drains one event per frame, oldest
// first, as soon as both allow it. Nothing is sent before the player answered; a refusal drops what
// waits and everything logged while it stands.
template <class T, class P>
class GdprDependAnalyticsService : public Singleton<T> {
  public:
    struct EventType {
        std::string name;
        P parameters;
    };
    // Past this many waiting events the oldest is dropped.
    static constexpr std::size_t MaxQueued = 1000;

    bool isIgnoreConsent = false;  // NOLINT(readability-identifier-naming): the design's switch

    void LogEvent(std::string_view name, P parameters) {
        Log("LogEvent: " + std::string(name));
        if (consentSet_ && !consentAnalytics_ && !isIgnoreConsent) {
            Log("No analytics consent: event dropped.");
            return;
        }
        if (_isConsentAllowed() && CheckConditions()) {
            Log("Send event: " + std::string(name));
            Send({std::string(name), std::move(parameters)});
            return;
        }
        Log("No consent or conditions not met! Add to queue.");
        if (queue_.size() >= MaxQueued) {
            queue_.pop_front();
            platform::LogWarning(Prefixed("queue full: the oldest event was dropped"));
        }
        queue_.push_back({std::string(name), std::move(parameters)});
        if (!queueChecking_ && this->isActiveAndEnabled()) {
            Log("Waiting to send queue not started. Start waiting...");
            this->startRoutine(SendQueue());
        }
    }
    void LogEvent(P parameters) { LogEvent("", std::move(parameters)); }

    // NOLINTNEXTLINE(readability-identifier-naming): the design's name
    bool _isConsentAllowed() const { return isIgnoreConsent || (consentSet_ && consentAnalytics_); }
    std::size_t queued() const { return queue_.size(); }
    std::size_t sent() const { return sent_; }

  protected:
    explicit GdprDependAnalyticsService(std::string name) : name_(std::move(name)) {}

    virtual void OnInitialization() = 0;
    // The service's channel can take events now.
    virtual bool CheckConditions() = 0;
    virtual void SendEvent(const std::string& name, const P& parameters) = 0;

    void start() override {
        if (Singleton<T>::Instance() != static_cast<T*>(this)) return;
        if (isIgnoreConsent) {
            Log("Initialization...");
            OnInitialization();
            return;
        }
        GDPRConsent* consent = GDPRConsent::InstanceAwake();
        if (consent == nullptr) return;
        listener_ = consent->OnAnalyticsConsent([this](bool value) { onConsentAnalytics(value); });
        // An answer given before this service started still counts.
        if (consent->isConsentAnalyticsSet()) onConsentAnalytics(consent->isConsentAnalytics());
    }

    void onDestroy() override {
        if (GDPRConsent* consent = GDPRConsent::Instance()) consent->RemoveListener(listener_);
        Singleton<T>::onDestroy();
    }

    virtual void onConsentAnalytics(bool isAnalytics) {
        Log(std::string("onConsentAnalytics ") + (isAnalytics ? "True" : "False"));
        consentSet_ = true;
        consentAnalytics_ = isAnalytics;
        if (!isAnalytics && !isIgnoreConsent && !queue_.empty()) {
            Log("Consent refused: " + std::to_string(queue_.size()) + " queued events dropped.");
            queue_.clear();
        }
        if (isIgnoreConsent) return;
        Log("Initialization...");
        OnInitialization();
    }

    void Log(const std::string& message) const {
        if (_isLog) platform::LogDebug(Prefixed(message));
    }

    bool _isLog = true;  // NOLINT(readability-identifier-naming): the design's log switch

  private:
    std::string Prefixed(std::string_view message) const {
        return "Analytics [" + name_ + "]: " + std::string(message);
    }

    void Send(const EventType& event) {
        SendEvent(event.name, event.parameters);
        ++sent_;
    }

    platform::Routine SendQueue() {
        Log("Start waiting for send queue!");
        queueChecking_ = true;
        Log("Wait consent..");
        if (!isIgnoreConsent) {
            Log("Start waiting consent...");
            co_await platform::WaitUntil{[this] { return _isConsentAllowed() || queue_.empty(); }};
            Log("Waiting consent set - OK!");
        }
        Log("Wait conditions...");
        co_await platform::WaitUntil{[this] { return CheckConditions(); }};
        Log("Waiting consent and conditions OK!");
        Log("Sending events...");
        while (!queue_.empty()) {
            EventType event = std::move(queue_.front());
            queue_.pop_front();
            Send(event);
            co_await platform::NextFrame{};
        }
        queueChecking_ = false;
        Log("Events queue sended OK!");
    }

    std::string name_;
    std::deque<EventType> queue_;
    bool consentSet_ = false;
    bool consentAnalytics_ = false;
    bool queueChecking_ = false;
    std::size_t sent_ = 0;
    int listener_ = 0;
};

}  // namespace convoy
