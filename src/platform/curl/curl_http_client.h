#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace convoy::platform::curl {

class CurlLibrary;

// HttpClient on libcurl, which is loaded when the first request goes out (a run that talks to no server
// never loads it). Each request is its own easy handle, so one client serves any number of worker threads
// at once. Redirects are not followed: an answer is taken from the address that was asked. Without a
// loadable libcurl every request fails and says why.
class CurlHttpClient final : public HttpClient {
  public:
    CurlHttpClient();
    // Looks for libcurl under these names instead of the system's.
    explicit CurlHttpClient(std::vector<std::string> libraryNames);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse perform(const HttpRequest& request) override;

  private:
    std::unique_ptr<CurlLibrary> library_;
};

}  // namespace convoy::platform::curl
