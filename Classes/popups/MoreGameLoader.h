// Fetches the feed of other games and then one of their icons, for the MoreGameButton.
#pragma once

#include "popups/SingleTon.h"

#include <string>

namespace engine {
struct HttpResponse;
}

namespace velmira {

/// The feed is outside input, so whatever is wrong with it or its pictures only ends that attempt.
class MoreGameLoader final : public SingleTon<MoreGameLoader> {
public:
    /// Starts an attempt. If it succeeds, kMoreGameLoadSucceed is posted with the Image as its object.
    void loadIcon();
    void httpRequestFinish(const engine::HttpResponse& response);

    /// One of the texts named `key` exactly three levels deep, at random; empty when there is none.
    static std::string getResultbyJsonKey(const char* json, const char* key);

private:
    void request(const std::string& address, const char* tag);
    void readFeed(const char* feed);
};

} // namespace velmira
