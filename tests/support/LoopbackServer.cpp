/*
 * Serves HTTP or HTTPS from a background thread, so that a test can exercise real requests without
 * leaving the machine. The constructor returns once the server is running, and the destructor
 * stops it and waits for the thread. While a request is under way, the test thread calls
 * awaitFrames to keep the director turning until the result has arrived.
 */
#include "support/LoopbackServer.h"

#include "scene/Director.h"

#include <fmt/core.h>
#include <httplib.h>

using namespace std::chrono_literals;

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

/// Its certificate is in date and names the host, so that only the missing signature of an authority is
/// wrong.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback),
                               -1, -1, 0);
    // Issuer and subject are the same name, which is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // The offsets are seconds from now, so the certificate is valid from an hour ago until an hour
    // ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the names, dates and key, so it has to come after all of them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

LoopbackServer::LoopbackServer(Kind kind)
    : server_(kind == Kind::Plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer()) {
    ::setenv("no_proxy", kLoopback, 1);
    // An idle connection would hold up the server's end.
    server_->set_keep_alive_max_count(1);
    // The system picks a free port, and binding before the thread starts means the address is
    // known before anyone can ask for it.
    origin_ = fmt::format("{}://{}:{}", kind == Kind::Plain ? "http" : "https", kLoopback,
                          server_->bind_to_any_port(kLoopback));
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // Stopping a server that does not run yet would do nothing, and the destructor would then wait
    // for the thread forever.
    while (!server_->is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // This makes the listening call return. The thread is the last member and so is destroyed
    // first, joining while the server still exists.
    server_->stop();
}

std::string LoopbackServer::serve(const std::string& path, const std::string& body) {
    // The handler keeps its own copy of the body, since it outlives this call.
    server_->Get(path, [body](const auto&, auto& response) {
        response.set_content(body, "application/octet-stream");
    });
    return addressOf(path);
}

bool awaitFrames(const std::function<bool()>& condition) {
    // The limit is real time, which the frames of zero length below do not advance.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        engine::Director::get().update(0);
    }
    return true;
}

} // namespace support
