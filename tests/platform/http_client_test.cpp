#include "platform/http_client.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

struct UrlCase {
    const char* url;
    bool fetchable;
};

const UrlCase kUrls[] = {
    {"https://config.example.com/convoy.json", true},
    {"HTTPS://config.example.com/", true},
    {"http://127.0.0.1:8080/remote.json", true},
    {"http://localhost/remote.json", true},
    {"http://[::1]:9000/x", true},
    {"file:///tmp/remote.json", true},
    {"http://config.example.com/convoy.json", false},
    {"http://127.0.0.1.example.com/", false},
    {"http://127.0.0.1@evil.example.com/", false},
    {"ftp://127.0.0.1/remote.json", false},
    {"https://", false},
    {"file://", false},
    {"config.example.com/convoy.json", false},
    {"", false},
};

TEST(IsFetchableUrl, OnlyEncryptedOrLocalAddresses) {
    for (const UrlCase& c : kUrls) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsFetchableUrl(c.url), c.fetchable);
    }
}

TEST(InstalledHttp, WithoutAClientEveryRequestFails) {
    HttpRequest request;
    request.url = "https://config.example.com/";
    const HttpResponse response = InstalledHttp().perform(request);
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace convoy::platform
