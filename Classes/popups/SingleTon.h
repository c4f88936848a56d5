// The base of a class that has one instance, made on first use and destroyed at exit.
#pragma once

namespace velmira {

template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }
};

} // namespace velmira
