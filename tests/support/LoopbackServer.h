// A real HTTP server on this machine, for as long as the object lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace support {

class LoopbackServer final {
public:
    /// The secure kind speaks https with a certificate that it has signed itself.
    enum class Kind { Plain, SelfSigned };

    explicit LoopbackServer(Kind kind = Kind::Plain);
    ~LoopbackServer();

    /// Makes `path` answer with `body`, and returns its address.
    std::string serve(const std::string& path, const std::string& body);
    std::string addressOf(const std::string& path) const { return origin_ + path; }
    /// For answers that `serve` cannot give.
    httplib::Server& routes() { return *server_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
    std::jthread thread_;
};

/// Lets frames of no length pass until another thread has brought `condition` about. False after a minute.
bool awaitFrames(const std::function<bool()>& condition);

} // namespace support
