/*
 * Picks the store link, treating an empty environment value like an unset one so the link is never
 * blank.
 */
#include "economy/application_outlets.h"

namespace convoy {
namespace {

constexpr std::string_view kShippedStoreUrl = "https://store.example.com/apps/convoy";

}  // namespace

std::string ResolveStoreUrl(const platform::EnvironmentLookup& environment) {
    if (auto url = environment("CONVOY_STORE_URL"); url && !url->empty()) return *url;
    return std::string(kShippedStoreUrl);
}

}  // namespace convoy
