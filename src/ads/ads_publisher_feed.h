#pragma once

#include "platform/component.h"

namespace convoy {

class RemoteValues;

// Carries the publisher layer's news into the ad layer: every change of remote configuration reaches the
// ad layer's remote values (the keys the key table marks for ads, as the typed readers see them, so a
// garbled interval never becomes 0 s), and every ads answer of the player reaches the ad manager, which
// passes it to the SDK. An answer given before the feed started is passed on at start.
class AdsPublisherFeed : public platform::ComponentOf<AdsPublisherFeed> {
  public:
    // The remote values must outlive the feed.
    explicit AdsPublisherFeed(RemoteValues& remote) : remote_(&remote) {}

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void CopyRemoteValues();
    static void ForwardConsent(bool consent);

    RemoteValues* remote_;
    int remoteToken_ = 0;
    int consentToken_ = 0;
};

}  // namespace convoy
