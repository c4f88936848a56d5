/*
 * Passes requests to one worker thread, which drives all transfers through a single curl multi
 * handle. A transfer waits in a list under the mutex, moves to the running map when the worker
 * starts it, and leaves the map when curl reports its end. The map needs no lock, because only the
 * worker touches it until the destructor has joined the thread.
 */
#include "net/HttpClient.h"

#include "net/HttpTransfer.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs all transfers side by side, so that a slow one holds up no other.
class HttpClient::Worker final {
public:
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    static constexpr int kIdleMilliseconds = 60'000;

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            answerFinished();
            // A wakeup sent before the poll begins makes it return at once, so a request added
            // after startWaiting does not sit out the idle time.
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : waiting_) {
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK)
                running_.emplace(handle, std::move(transfer));
            else
                transfer->finish(CURLE_FAILED_INIT);
        }
        waiting_.clear();
    }

    void answerFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            // The message does not outlive the removal of its handle, so the result is copied
            // first.
            const CURLcode result = message->data.result;
            const auto finished = running_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_, finished.key());
            finished.mapped()->finish(result);
        }
    }

    CURLM* multi_ = curl_multi_init();
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> waiting_;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;
    // Declared last, so that the thread starts after everything it uses is built.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient& HttpClient::get() {
    // Unlike the other services it is destroyed at exit: its thread must stop before the TLS library goes.
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() {
    // The worker calls curl until it is joined, so it goes before the global cleanup.
    worker_.reset();
    curl_global_cleanup();
}

void HttpClient::send(const HttpRequest& request, Callback callback) {
    worker_->add(std::make_unique<HttpTransfer>(request, std::move(callback)));
}

} // namespace engine
