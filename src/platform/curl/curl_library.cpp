/*
 * Opens libcurl at run time and offers its functions as a table of pointers. The first call to api
 * runs load, which leaves either a filled table with ready_ set or a reason in failure_; later
 * calls only read that result. The destructor ends curl's global state if it was started.
 */
#include "platform/curl/curl_library.h"

#include <dlfcn.h>

#include <utility>

namespace convoy::platform::curl {
namespace {

// The address of `name` in the library, written to `entry`; false when it is missing.
template <class Function>
bool Resolve(void* library, const char* name, Function& entry) {
    void* address = dlsym(library, name);
    entry = reinterpret_cast<Function>(address);
    return address != nullptr;
}

}  // namespace

std::vector<std::string> CurlLibrary::SystemNames() {
    // libcurl's interface has kept this version since 2006; Debian builds it against OpenSSL or GnuTLS.
    return {"libcurl.so.4", "libcurl-gnutls.so.4"};
}

CurlLibrary::CurlLibrary(std::vector<std::string> names) : names_(std::move(names)) {}

CurlLibrary::~CurlLibrary() {
    if (ready_) api_.globalCleanup();
}

const CurlApi* CurlLibrary::api(std::string& why) {
    // Threads arriving during the load wait here for it to finish, so the members below can be
    // read without a lock. A recorded failure is final: it is reported again, not retried.
    std::call_once(once_, [this] { load(); });
    if (ready_) return &api_;
    why = failure_;
    return nullptr;
}

void CurlLibrary::load() {
    void* library = nullptr;
    // Only a name that fails to open leads to the next one; a library that opens but lacks a
    // function ends the search.
    for (const std::string& name : names_) {
        library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) break;
    }
    if (library == nullptr) {
        // Describes the last name tried. With an empty list of names there may be no error text at
        // all.
        const char* error = dlerror();
        failure_ = "cannot load libcurl (" + std::string(error != nullptr ? error : "not found") + ")";
        return;
    }
    CurlApi api;
    const bool complete = Resolve(library, "curl_global_init", api.globalInit) &&
                          Resolve(library, "curl_global_cleanup", api.globalCleanup) &&
                          Resolve(library, "curl_easy_init", api.easyInit) &&
                          Resolve(library, "curl_easy_setopt", api.easySetopt) &&
                          Resolve(library, "curl_easy_perform", api.easyPerform) &&
                          Resolve(library, "curl_easy_getinfo", api.easyGetinfo) &&
                          Resolve(library, "curl_easy_cleanup", api.easyCleanup) &&
                          Resolve(library, "curl_easy_strerror", api.easyStrerror) &&
                          Resolve(library, "curl_slist_append", api.slistAppend) &&
                          Resolve(library, "curl_slist_free_all", api.slistFreeAll);
    // Completeness is tested first, so globalInit is not called through a null pointer.
    if (!complete || api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        failure_ = complete ? "libcurl could not start" : "the libcurl found lacks a function the game calls";
        dlclose(library);
        return;
    }
    // Stored only after the start succeeded; ready_ also tells the destructor that a cleanup is
    // owed.
    api_ = api;
    ready_ = true;
}

}  // namespace convoy::platform::curl
