/*
 * Sends requests through the shared HttpClient to servers on the local machine. A request is
 * answered by a callback on the engine thread while frames run, so fetch() keeps running frames
 * until the answer is there. Redirects and an address that stays silent are set up as server
 * routes, and the tests check successes, refusals, the size limit, stalled transfers and an exit
 * during a transfer.
 */
#include "net/HttpClient.h"

#include "support/LoopbackServer.h"
#include "support/Support.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <optional>

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

class HttpClientTest : public testing::Test {
protected:
    // This runs before the members are destroyed, so a handler blocked in silence() is released
    // before the server shuts down.
    ~HttpClientTest() override { endOfTest_.set_value(); }

    static HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        // The capture takes the thread id here, on the calling thread, and the callback compares
        // it with the thread it runs on.
        HttpClient::get().send(request,
                               [&, engineThread = std::this_thread::get_id()](const HttpResponse& response) {
                                   EXPECT_EQ(std::this_thread::get_id(), engineThread);
                                   answer = response;
                               });
        EXPECT_TRUE(awaitFrames([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    std::string redirectTo(const std::string& target) {
        // The counter gives each redirect its own path, so several can exist side by side on one
        // server.
        const std::string path = fmt::format("/redirect{}", ++redirects_);
        server_.routes().Get(path, [target](const auto&, auto& response) { response.set_redirect(target); });
        return server_.addressOf(path);
    }

    /// An address that says nothing until the test is over.
    std::string silence() {
        server_.routes().Get("/silence", [this](const auto&, auto&) {
            silenceReached_ = true;
            testIsOver_.wait();
        });
        return server_.addressOf("/silence");
    }

    std::promise<void> endOfTest_;
    std::shared_future<void> testIsOver_ = endOfTest_.get_future();
    std::atomic<bool> silenceReached_ = false;
    int redirects_ = 0;
    // Declared last and so destroyed first, while the future and the flag used by its handlers
    // still exist.
    LoopbackServer server_;
};

TEST_F(HttpClientTest, FollowsARedirectAndAnswersOnTheEngineThreadWhileAnotherTransferHangs) {
    const std::string bytes("a\0b", 3);
    const std::string address = redirectTo(server_.serve("/bytes", bytes));
    // This request stays open during the whole test, and any answer to it is a failure.
    HttpClient::get().send({silence()}, [](const HttpResponse&) { ADD_FAILURE(); });

    const HttpResponse response = fetch({.url = address, .tag = "mine"});
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.tag, "mine");
}

TEST_F(HttpClientTest, FailsWhatItMustNotOrCannotFetch) {
    const TempDir folder;
    // The file exists and can be read, so only the rule on protocols can refuse it, both directly
    // and after a redirect.
    const std::string file = "file://" + folder.write("secret", "secret");
    const std::string page = server_.serve("/page", "page");
    LoopbackServer stranger(LoopbackServer::Kind::SelfSigned);

    const std::pair<std::string, std::string> cases[] = {
        {file, "Unsupported protocol"},
        {redirectTo(file), "Unsupported protocol"},
        {redirectTo("ftp://127.0.0.1:1/"), "Unsupported protocol"},
        {page.substr(std::size("http:/")), "URL"},
        {"", "URL"},
        {server_.addressOf("/absent"), "404"},
        {stranger.serve("/page", "page"), "certificate"},
    };
    for (const auto& [address, error] : cases) {
        const HttpResponse response = fetch({address});
        EXPECT_FALSE(response.succeeded) << address;
        EXPECT_THAT(response.error, HasSubstr(error)) << address;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, TakesEightMegabytesAndNotAByteMore) {
    // 8 << 20 is 8,388,608 bytes. A body of exactly that size arrives whole, and one more byte
    // makes the request fail.
    const std::string most(8 << 20, 'x');
    EXPECT_EQ(fetch({server_.serve("/most", most)}).body.size(), most.size());
    EXPECT_THAT(fetch({server_.serve("/more", most + 'x')}).error, HasSubstr("size exceeded"));
}

TEST_F(HttpClientTest, GivesUpAStalledTransfer) {
    EXPECT_THAT(fetch({.url = silence(), .stallSeconds = 1}).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ExitDoesNotWaitForATransfer) {
    // In this style the child process starts the test binary afresh instead of forking a process
    // whose other threads would be missing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringTransfer = [this] {
        HttpClient::get().send({silence()}, [](const HttpResponse&) {});
        const bool underWay = awaitFrames([this] { return silenceReached_.load(); });
        // Well before the transfer would time out.
        ::alarm(20);
        // std::exit does not destroy the fixture, so the silent handler is still waiting while the
        // process shuts down. If the exit hung, the alarm would end the process by a signal and
        // the expected exit code would not appear.
        std::exit(underWay ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(exitDuringTransfer(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
