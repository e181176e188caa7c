#pragma once

#include "platform/http_client.h"

namespace convoy::platform::curl {

// HttpClient on libcurl. Each request is its own easy handle, so one client serves any number of worker
// threads at once. Redirects are not followed: an answer is taken from the address that was asked.
class CurlHttpClient final : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse perform(const HttpRequest& request) override;
};

}  // namespace convoy::platform::curl
