/*
 * Checks which addresses may be fetched, which of those may name a server, and what a request gets
 * when no client has been installed. One table drives both address checks, so a row shows where
 * the two answers differ.
 */
#include "platform/http_client.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

struct UrlCase {
    const char* url;
    bool fetchable;
    bool server;  // a stats or check server may be there
};

const UrlCase kUrls[] = {
    {"https://config.example.com/convoy.json", true, true},
    {"HTTPS://config.example.com/", true, true},
    {"http://127.0.0.1:8080/remote.json", true, true},
    {"http://localhost/remote.json", true, true},
    {"http://[::1]:9000/x", true, true},
    {"file:///tmp/remote.json", true, false},
    {"http://config.example.com/convoy.json", false, false},
    {"http://127.0.0.1.example.com/", false, false},
    {"http://127.0.0.1@evil.example.com/", false, false},
    {"ftp://127.0.0.1/remote.json", false, false},
    {"https://", false, false},
    {"file://", false, false},
    {"config.example.com/convoy.json", false, false},
    {"", false, false},
};

TEST(IsFetchableUrl, OnlyEncryptedOrLocalAddresses) {
    for (const UrlCase& c : kUrls) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsFetchableUrl(c.url), c.fetchable);
        EXPECT_EQ(IsServerUrl(c.url), c.server);
    }
}

TEST(InstalledHttp, WithoutAClientEveryRequestFails) {
    HttpRequest request;
    request.url = "https://config.example.com/";
    // The failure comes back in the response rather than as an exception, with a text the caller
    // can show or log.
    const HttpResponse response = InstalledHttp().perform(request);
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace convoy::platform
