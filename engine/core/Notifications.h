// Named messages between parts of the game that do not know each other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Ref;

/// An observer must stop observing before it is destroyed; a node does so by itself.
class Notifications final {
public:
    static Notifications& get();

    /// Calls `callback` whenever `name` is posted. Observing a name again replaces the observer's callback.
    void observe(const Ref* observer, std::string_view name, std::function<void()> callback);
    void stopObserving(const Ref* observer, std::string_view name);
    void stopObserving(const Ref* observer);

    /// Calls the observers at once, in the order in which they came. Callbacks may add and remove observers.
    void post(std::string_view name, Ref* object = nullptr);
    /// For a callback: the object that came with the notification, if any.
    Ref* postedObject() const { return postedObject_; }

private:
    struct Observation {
        const Ref* observer = nullptr; ///< Null once it has ended.
        std::string name;
        std::function<void()> callback;
    };

    void removeWhere(const std::function<bool(const Observation&)>& matches);

    std::vector<std::shared_ptr<Observation>> observations_;
    Ref* postedObject_ = nullptr;
};

} // namespace engine
