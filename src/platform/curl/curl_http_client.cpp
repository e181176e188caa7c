/*
 * Runs one blocking HTTP exchange per call on a fresh libcurl handle. perform refuses unsuitable
 * addresses, sets the options and starts the transfer; while that runs, curl calls back into
 * Collect with body bytes and into Progress to ask about cancelling. Both callbacks reach the
 * call's own Transfer through the user pointer, so concurrent calls share none of it. The response
 * carries either a body or an error text.
 */
#include "platform/curl/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace convoy::platform::curl {
namespace {

// Lives on perform's stack and refers to the caller's request, so it must not outlast that call.
struct Transfer {
    const HttpRequest& request;
    std::string body;
    bool tooLarge = false;
};

// A chunk is taken whole or refused: with a limit of 10 bytes and 8 held, 2 more are stored, but 3
// end the transfer. The flag lets perform tell this case from other write errors.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.request.maxResponseBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort, so a cancelled request comes back from perform with curl's
// error text and no body.
int Progress(void* user, curl_off_t /*dltotal*/, curl_off_t /*dlnow*/, curl_off_t /*ultotal*/,
             curl_off_t /*ulnow*/) {
    const auto& transfer = *static_cast<Transfer*>(user);
    const bool cancelled = transfer.request.cancelled != nullptr && transfer.request.cancelled->load();
    return cancelled ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

CurlHttpClient::CurlHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttpClient::~CurlHttpClient() { curl_global_cleanup(); }

HttpResponse CurlHttpClient::perform(const HttpRequest& request) {
    if (!IsFetchableUrl(request.url)) return {0, {}, "refused address (only https, loopback http or file)"};
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return {0, {}, "cannot start a transfer"};
    Transfer transfer{request, {}};
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line += ": ";
        line += value;
        // The append returns the head of the list, so ownership is released first and taken back
        // after; a plain reset would free the list just extended.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this curl may use signals for timeouts, which does not work with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Connecting never gets longer than the whole request: 10 s to connect within a 5 s timeout
    // becomes 5 s.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(request.connectTimeout, request.timeout).count()));
    // Stops an answer early when its announced size is too big; Collect guards those that announce
    // none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // curl calls the progress function only while this option is off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // curl keeps only the pointer, so the body must stay unchanged until the transfer ends.
        // The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = curl_easy_perform(handle);
    HttpResponse response;
    long status = 0;
    // Stays 0 when no response code arrived; a code that did arrive is kept even if the transfer
    // then failed.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Tested before the general error, since a refusal by Collect would otherwise read as a plain
    // write failure.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace convoy::platform::curl
