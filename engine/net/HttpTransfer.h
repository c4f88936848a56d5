// One request of the HttpClient on its way, with the limits that keep a hostile server harmless.
#pragma once

#include "net/HttpClient.h"

#include <curl/curl.h>

namespace engine {

class HttpTransfer final {
public:
    HttpTransfer(const HttpRequest& request, HttpClient::Callback callback);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* handle() const { return handle_; }
    /// Posts the answer to the engine thread.
    void finish(CURLcode result);

private:
    static std::size_t receive(const char* bytes, std::size_t size, std::size_t count, void* transfer);
    std::string errorOf(CURLcode result) const;

    CURL* handle_ = curl_easy_init();
    HttpClient::Callback callback_;
    HttpResponse response_;
};

} // namespace engine
