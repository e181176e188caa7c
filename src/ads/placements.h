#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convoy {

class RemoteValues;

// The placement text every show carries: the remote "max_placement" value and the custom parts.
class Placements {
  public:
    static constexpr const char* PLACEMENT_KEY_REMOTE = "max_placement";

    void RetrievePlacements(const RemoteValues& remote);
    void Set(std::string_view plc);
    std::string Get() const;
    bool isRetrieved() const { return isRetrieved_; }
    void AddPlacementCustom(std::string_view placement, std::string_view identifier);

  private:
    std::string placementCurrent_;
    bool isRetrieved_ = false;
    std::vector<std::pair<std::string, std::string>> placementsCustom_;  // identifier, placement
};

}  // namespace convoy
