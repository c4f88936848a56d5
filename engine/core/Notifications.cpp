/*
 * Keeps observations in one list and calls those whose name matches a post. Each post walks a copy
 * of the list, whose shared pointers keep callbacks alive while they run. Removal clears the
 * observer in the shared record, so a post already under way sees it too.
 */
#include "core/Notifications.h"

#include "core/Singleton.h"

#include <utility>

namespace engine {

Notifications& Notifications::get() {
    return immortal<Notifications>();
}

void Notifications::observe(const Ref* observer, std::string_view name, std::function<void()> callback) {
    // A replaced observation loses its place in the order and goes to the end.
    stopObserving(observer, name);
    observations_.push_back(
        std::make_shared<Observation>(Observation{observer, std::string(name), std::move(callback)}));
}

void Notifications::stopObserving(const Ref* observer, std::string_view name) {
    removeWhere([&](const Observation& each) { return each.observer == observer && each.name == name; });
}

void Notifications::stopObserving(const Ref* observer) {
    removeWhere([&](const Observation& each) { return each.observer == observer; });
}

void Notifications::post(std::string_view name, Ref* object) {
    // Posts can nest: an inner post sets its own object, and the outer one is put back for the
    // callbacks still to come.
    Ref* const outerObject = std::exchange(postedObject_, object);
    const auto snapshot = observations_;
    for (const auto& observation : snapshot)
        if (observation->observer && observation->name == name)
            observation->callback();
    postedObject_ = outerObject;
}

void Notifications::removeWhere(const std::function<bool(const Observation&)>& matches) {
    // Destroying a callback can destroy another observer, so that waits until the list is whole again.
    std::vector<std::shared_ptr<Observation>> ended;
    for (const auto& observation : observations_) {
        if (matches(*observation)) {
            observation->observer = nullptr;
            ended.push_back(observation);
        }
    }
    std::erase_if(observations_, [](const auto& observation) { return !observation->observer; });
}

} // namespace engine
