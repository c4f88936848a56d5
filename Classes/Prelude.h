// What every game header starts from: the engine's names, and the one way to declare a property.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

namespace velmira {
using namespace engine;
} // namespace velmira

/// A private member with its public `getName` and `setName`; further arguments initialise it. Use it in a
/// public section: `PROPERTY(float, ArmScale, armScale_, 1.f);`. With a RefPtr it holds a reference.
#define PROPERTY(Type, Name, member, ...)                                                                    \
private:                                                                                                     \
    Type member{__VA_ARGS__};                                                                                \
                                                                                                             \
public:                                                                                                      \
    Type const& get##Name() const {                                                                          \
        return member;                                                                                       \
    }                                                                                                        \
    void set##Name(Type value) {                                                                             \
        member = std::move(value);                                                                           \
    }                                                                                                        \
    static_assert(true)
