/*
 * Two chained HTTP requests share one handler, and the tag on a response tells whether its body is
 * the feed or a picture. loadIcon asks for the feed; httpRequestFinish passes the answer to
 * readFeed, which picks one icon address at random and sends the second request. That body goes to
 * announcePicture, which decodes it and posts the image. The loader keeps nothing between the
 * steps, so a failure needs no cleaning up.
 */
#include "popups/MoreGameLoader.h"

#include "3rdparty_depends/MoreGameUrl.h"
#include "Prelude.h"
#include "core/Log.h"
#include "core/Random.h"
#include "framework/Notifications.h"
#include "graphics/Image.h"
#include "net/HttpClient.h"

#include <rapidjson/reader.h>

namespace velmira {
namespace {

constexpr const char* kFeedTag = "Get_MoreGame";
constexpr const char* kPictureTag = "Get_MoreGameIcon";
constexpr int kConnectSeconds = 30;
constexpr int kLongestIconSide = 2048;

/// Gathers the first member named `key` of every second-level object. It builds no tree, so neither the
/// depth nor the size of a feed can exhaust the stack or the memory.
class CandidateFinder final : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CandidateFinder> {
public:
    explicit CandidateFinder(std::string_view key) : key_(key) {}

    const std::vector<std::string>& candidates() const { return candidates_; }

    bool StartObject() { return StartArray(); }
    bool EndObject(rapidjson::SizeType count) { return EndArray(count); }
    bool StartArray() {
        // An object or array that stands as the wanted value uses up the request here, so a text
        // nested inside it is not taken in its place.
        Default();
        // In {"games":[{"icon":"a"},{"icon":"b"}]} the outer object is level 1, the array 2 and
        // each inner object 3. Each time level 3 is entered the search starts afresh, so both "a"
        // and "b" are gathered.
        if (++depth_ == kLevel)
            matched_ = false;
        return true;
    }
    bool EndArray(rapidjson::SizeType /*count*/) { return --depth_ >= 0; }

    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        if (depth_ == kLevel && !matched_) {
            const std::string_view name(text, length);
            log::debug("the json level {}", name);
            // Once a name has matched, later keys of the same object are skipped, so a duplicate
            // adds no second candidate.
            matched_ = valueWanted_ = name == key_;
        }
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        // Clears the request as it reads it, so one key yields one value. A wanted number or null
        // arrives through Default and leaves an empty candidate.
        if (std::exchange(valueWanted_, false))
            candidates_.emplace_back(text, length);
        return true;
    }
    /// Any other value has no text.
    bool Default() { return String("", 0, false); }

private:
    static constexpr int kLevel = 3;

    // Only a view: the caller's key must outlive the finder.
    std::string_view key_;
    std::vector<std::string> candidates_;
    int depth_ = 0;
    bool matched_ = false;
    bool valueWanted_ = false;
};

void announcePicture(std::string_view bytes) {
    if (const RefPtr<Image> picture = Image::decode(bytes, kLongestIconSide)) {
        keepForFrame(picture);
        Notifications::get().post(notification::kMoreGameLoadSucceed, picture);
    } else {
        log::debug("the more-games icon is no picture, or too large");
    }
}

} // namespace

void MoreGameLoader::loadIcon() {
    const std::string address = MoreGameUrl::getMoreGameUrl();
    log::debug("url :: {}", address);
    request(address, kFeedTag);
}

void MoreGameLoader::httpRequestFinish(const HttpResponse& response) {
    if (!response.succeeded)
        return log::debug("error is here {}", response.error);
    if (response.tag != kFeedTag && response.tag != kPictureTag)
        return;
    if (response.body.empty())
        return log::debug("ResponseData is null");
    // The feed is read as a C string and so ends at its first zero byte. A picture may contain
    // such bytes and is passed on whole.
    if (response.tag == kFeedTag)
        readFeed(response.body.c_str());
    else
        announcePicture(response.body);
}

std::string MoreGameLoader::getResultbyJsonKey(const char* json, const char* key) {
    CandidateFinder finder(key);
    rapidjson::StringStream input(json);
    const bool valid = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(input, finder);
    // Candidates found before a syntax error are thrown away with the rest of the feed.
    return valid && !finder.candidates().empty() ? randomElement(finder.candidates()) : "";
}

void MoreGameLoader::request(const std::string& address, const char* tag) {
    // The callback holds a bare pointer to the loader, which must therefore still exist when the
    // response comes.
    HttpClient::get().send({.url = address, .tag = tag, .connectSeconds = kConnectSeconds},
                           [this](const HttpResponse& response) { httpRequestFinish(response); });
}

void MoreGameLoader::readFeed(const char* feed) {
    log::debug("recieve data is {}", feed);
    const std::string address = getResultbyJsonKey(feed, "icon");
    if (address.empty())
        return;
    log::debug("icon url is {}", address);
    request(address, kPictureTag);
}

} // namespace velmira
