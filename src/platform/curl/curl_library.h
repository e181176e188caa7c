#pragma once

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <vector>

namespace convoy::platform::curl {

// The libcurl entry points the client calls.
struct CurlApi {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// libcurl, loaded the first time a request goes out rather than with the program: most runs talk to no
// server, and libcurl with the TLS and protocol libraries it brings costs megabytes of memory and part of
// the start. Loading is safe from any thread and happens once; the library then stays for the process (TLS
// libraries leave exit handlers behind, so it is never unloaded).
class CurlLibrary {
  public:
    // The names tried in order, as the system's loader finds shared libraries.
    static std::vector<std::string> SystemNames();

    explicit CurlLibrary(std::vector<std::string> names = SystemNames());
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    // The entry points, loading the library on the first call; nothing when it cannot be loaded, with
    // the reason in `why`.
    const CurlApi* api(std::string& why);

  private:
    void load();

    std::vector<std::string> names_;
    std::once_flag once_;
    CurlApi api_;
    bool ready_ = false;
    std::string failure_;
};

}  // namespace convoy::platform::curl
