/*
 * Decides which URLs may be fetched and keeps the HTTP client currently in use. The URL checks
 * split off the scheme, take the host from the remainder and let plain http through for loopback
 * hosts only. A scope swaps the shared pointer and puts the former one back when it ends, so
 * nested scopes must end in reverse order.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace convoy::platform {
namespace {

class OfflineClient final : public HttpClient {
  public:
    HttpResponse perform(const HttpRequest& /*request*/) override { return {0, {}, "no network"}; }
};

OfflineClient offline;
HttpClient* installed = nullptr;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The host of "scheme://[user@]host[:port]/...", lowered; brackets of an IPv6 address kept.
std::string HostOf(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An unclosed bracket makes find return npos, npos + 1 wraps to 0, and the empty host is
    // refused.
    if (authority.starts_with('[')) return Lowered(authority.substr(0, authority.find(']') + 1));
    return Lowered(authority.substr(0, authority.find(':')));
}

bool IsLoopback(std::string_view host) {
    constexpr std::array<std::string_view, 3> kLoopback{"127.0.0.1", "localhost", "[::1]"};
    return std::find(kLoopback.begin(), kLoopback.end(), host) != kLoopback.end();
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
    const std::string scheme = Lowered(url.substr(0, url.find("://")));
    // Without "://" the substr above takes the whole text, so equal sizes mean there is no scheme.
    if (scheme.size() == url.size()) return false;
    const std::string_view rest = url.substr(scheme.size() + 3);
    if (scheme == "file") return !rest.empty();
    const std::string host = HostOf(rest);
    if (host.empty()) return false;
    if (scheme == "https") return true;
    return scheme == "http" && IsLoopback(host);
}

bool IsServerUrl(std::string_view url) {
    return IsFetchableUrl(url) && Lowered(url.substr(0, url.find("://"))) != "file";
}

HttpServiceScope::HttpServiceScope(HttpClient& client) : previous_(std::exchange(installed, &client)) {}

HttpServiceScope::~HttpServiceScope() { installed = previous_; }

HttpClient& InstalledHttp() { return installed != nullptr ? *installed : offline; }

}  // namespace convoy::platform
