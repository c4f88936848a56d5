#include "core/Ref.h"

#include "core/Singleton.h"

namespace engine {
namespace {
struct FramePool {
    RefVector<Ref> objects;
};
} // namespace

void Ref::release() {
    if (--references_ > 0)
        return;
    // A destructor may hold its own object for a moment; that must not delete it a second time.
    references_ = 1;
    delete this;
}

void keepForFrame(Ref* object) {
    immortal<FramePool>().objects.emplace_back(object);
}

void releaseFrameObjects() {
    auto& objects = immortal<FramePool>().objects;
    while (!objects.empty())
        std::exchange(objects, {}).clear();
}

} // namespace engine
