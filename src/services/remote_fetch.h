#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http_client.h"

namespace convoy {

struct RemoteFetchLimits {
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBytes = std::size_t{256} * 1024U;
};

struct RemoteFetchResult {
    std::optional<std::map<std::string, std::string>> values;  // none when the fetch failed
    std::string error;
};

// The remote document is one flat JSON object; each text, number or true/false becomes the text a lookup
// reads. Nested values are skipped. Nothing (and `error` says why) for anything else.
std::optional<std::map<std::string, std::string>> ParseRemoteDocument(std::string_view body,
                                                                      std::string& error);

// One GET of the document. Blocks: run it on a worker thread.
RemoteFetchResult FetchRemoteDocument(platform::HttpClient& http, const std::string& url,
                                      const RemoteFetchLimits& limits, const std::atomic<bool>* cancelled);

}  // namespace convoy
