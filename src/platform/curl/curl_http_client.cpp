#include "platform/curl/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/curl/curl_library.h"

namespace convoy::platform::curl {
namespace {

struct Transfer {
    const HttpRequest& request;
    std::string body;
    bool tooLarge = false;
};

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

int Progress(void* user, curl_off_t /*dltotal*/, curl_off_t /*dlnow*/, curl_off_t /*ultotal*/,
             curl_off_t /*ulnow*/) {
    const auto& transfer = *static_cast<Transfer*>(user);
    const bool cancelled = transfer.request.cancelled != nullptr && transfer.request.cancelled->load();
    return cancelled ? 1 : 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(CurlLibrary::SystemNames()) {}

CurlHttpClient::CurlHttpClient(std::vector<std::string> libraryNames)
    : library_(std::make_unique<CurlLibrary>(std::move(libraryNames))) {}

CurlHttpClient::~CurlHttpClient() = default;

HttpResponse CurlHttpClient::perform(const HttpRequest& request) {
    if (!IsFetchableUrl(request.url)) return {0, {}, "refused address (only https, loopback http or file)"};
    std::string why;
    const CurlApi* api = library_->api(why);
    if (api == nullptr) return {0, {}, why};
    const std::unique_ptr<CURL, decltype(api->easyCleanup)> easy(api->easyInit(), api->easyCleanup);
    if (!easy) return {0, {}, "cannot start a transfer"};
    Transfer transfer{request, {}};
    std::unique_ptr<curl_slist, decltype(api->slistFreeAll)> headers(nullptr, api->slistFreeAll);
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line += ": ";
        line += value;
        headers.reset(api->slistAppend(headers.release(), line.c_str()));
    }
    CURL* handle = easy.get();
    const auto setopt = api->easySetopt;
    setopt(handle, CURLOPT_URL, request.url.c_str());
    setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http,file");
    setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    setopt(handle, CURLOPT_NOSIGNAL, 1L);
    setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
           static_cast<long>(std::min(request.connectTimeout, request.timeout).count()));
    setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    setopt(handle, CURLOPT_WRITEDATA, &transfer);
    setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (headers) setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpRequest::Method::Post) {
        setopt(handle, CURLOPT_POST, 1L);
        setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = api->easyPerform(handle);
    HttpResponse response;
    long status = 0;
    api->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = api->easyStrerror(code);
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace convoy::platform::curl
