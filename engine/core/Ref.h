// Reference counting: one intrusive count and one handle carry all ownership in the engine and the game.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// An object that lives as long as a RefPtr holds it. Counts are not atomic: engine thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class>
    friend class RefPtr;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
};

/// Holds one reference and converts to and from T*. It can be a member while T is only forward-declared.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) { hold(object); }
    RefPtr(const RefPtr& other) { hold(other.object_); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_)
            object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void hold(Ref* object) {
        object_ = object;
        if (object_)
            object_->retain();
    }

    Ref* object_ = nullptr;
};

template <class T>
using RefVector = std::vector<RefPtr<T>>;

template <class T>
using RefMap = std::map<std::string, RefPtr<T>, std::less<>>;

/// A new object that only the returned handle holds.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Keeps the object alive until the end of the frame.
void keepForFrame(Ref* object);

/// Lets go of everything that was kept for this frame; the director calls it.
void releaseFrameObjects();

/// A new object, constructed from the arguments, that lives to the end of the frame unless something takes
/// it.
template <class T, class... Args>
T* makeForFrame(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

/// Two-phase creation, the body of a `create()`: like makeForFrame, but null when `init(args...)` fails.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = makeForFrame<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

} // namespace engine
