#pragma once

namespace convoy {

class AdsSettings;

// A link of the ad start-up chain, and the manager that ends it.
class IAdnetworksInitializer {
  public:
    virtual ~IAdnetworksInitializer() = default;
    virtual void Initialize(bool GDPRConsent) = 0;
    // No settings: the link's defaults.
    virtual void Initialize(AdsSettings* settings, bool GDPRConsent) = 0;

  protected:
    IAdnetworksInitializer() = default;
    IAdnetworksInitializer(const IAdnetworksInitializer&) = default;
    IAdnetworksInitializer& operator=(const IAdnetworksInitializer&) = default;
};

}  // namespace convoy
