/*
 * Configures one curl easy handle from a request, gathers the body as it comes in and turns curl's
 * result into a response. The constructor starts nothing: whoever drives `handle` passes the
 * result on to `finish`. That call is good for one use, because it moves the callback and the
 * response into the work it posts.
 */
#include "net/HttpTransfer.h"

#include "scene/Scheduler.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMaxRedirects = 5;
/// Ends a transfer that trickles just fast enough not to count as stalled.
constexpr long kLongestSeconds = 300;

/// Null where curl would guess a scheme, or read only up to a NUL.
const char* wholeAddress(const std::string& url) {
    const bool whole = url.find("://") != std::string::npos && url.find('\0') == std::string::npos;
    return whole ? url.c_str() : nullptr;
}

} // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, HttpClient::Callback callback)
    : callback_(std::move(callback)) {
    response_.tag = request.tag;
    curl_easy_setopt(handle_, CURLOPT_URL, wholeAddress(request.url));
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kSchemes);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);

    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, long{request.connectSeconds});
    // With the next option this means less than 1 byte a second for `stallSeconds` on end counts
    // as stalled.
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, long{request.stallSeconds});
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, kLongestSeconds);
    // Signals belong to the host, and dropping a transfer must not wait for a name lookup.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, receive);
    // curl keeps this bare pointer, so the object must outlive the transfer at the same address.
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(handle_);
}

void HttpTransfer::finish(CURLcode result) {
    // An empty error is what marks success, so it is worked out first; a failed answer then goes
    // out without its partial body.
    response_.error = errorOf(result);
    response_.succeeded = response_.error.empty();
    if (!response_.succeeded)
        response_.body.clear();
    Scheduler::get().post(
        [callback = std::move(callback_), response = std::move(response_)] { callback(response); });
}

std::size_t HttpTransfer::receive(const char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<HttpTransfer*>(transfer)->response_.body;
    // Tested before appending, so the body cannot pass the limit, though it may reach it exactly.
    if (body.size() + size * count > HttpClient::kMaxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, size * count);
    return size * count;
}

std::string HttpTransfer::errorOf(CURLcode result) const {
    // A write error is how curl reports that `receive` refused a chunk, so it is worded as a body
    // that is too large.
    if (result != CURLE_OK)
        return curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299: 204 / 100 is 2, while 304 / 100 is 3 and gives an error
    // text.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

} // namespace engine
