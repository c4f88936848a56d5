// Fetches http and https addresses on a worker thread and answers on the engine thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpRequest {
    std::string url;
    /// Comes back with the response, to tell requests apart.
    std::string tag = {};
    int connectSeconds = 30;
    /// The transfer fails when it stands still for this long.
    int stallSeconds = 30;
};

struct HttpResponse {
    std::string tag;
    /// Whether the whole body came, with a status of 200 to 299.
    bool succeeded = false;
    std::string body;
    std::string error;
};

/// Follows redirects, never to another scheme, and checks certificates.
class HttpClient final {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// A longer body fails the transfer.
    static constexpr std::size_t kMaxBodyBytes = 8 << 20;

    /// The client that ends with the process.
    static HttpClient& get();
    HttpClient();
    /// Drops the transfers under way at once and without an answer.
    ~HttpClient();

    /// Sends a GET. The callback runs once, at the start of a later frame.
    void send(const HttpRequest& request, Callback callback);

private:
    class Worker;

    std::unique_ptr<Worker> worker_;
};

} // namespace engine
