/*
 * Fetches one JSON document over HTTP and flattens it into a map of texts, with the request and
 * the parser writing their failures into the same result.
 */
#include "services/remote_fetch.h"

#include <nlohmann/json.hpp>

namespace convoy {

std::optional<std::map<std::string, std::string>> ParseRemoteDocument(std::string_view body,
                                                                      std::string& error) {
    // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
    // check turns into an error text.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The JSON spelling is kept as text: 2.5 becomes "2.5" and true becomes "true", forms
            // the typed readers parse again later.
            values.emplace(key, value.dump());
        }
    }
    return values;
}

RemoteFetchResult FetchRemoteDocument(platform::HttpClient& http, const std::string& url,
                                      const RemoteFetchLimits& limits, const std::atomic<bool>* cancelled) {
    platform::HttpRequest request;
    request.url = url;
    request.headers = {{"Accept", "application/json"}};
    request.timeout = limits.timeout;
    request.maxResponseBytes = limits.maxBytes;
    request.cancelled = cancelled;
    const platform::HttpResponse response = http.perform(request);
    RemoteFetchResult result;
    // A transport error is reported before the status is looked at, and only an accepted answer
    // reaches the parser, so `values` stays empty on both failure paths.
    if (!response.error.empty()) {
        result.error = response.error;
    } else if (!response.ok()) {
        result.error = "the server answered " + std::to_string(response.status);
    } else {
        result.values = ParseRemoteDocument(response.body, result.error);
    }
    return result;
}

}  // namespace convoy
