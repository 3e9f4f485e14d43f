#pragma once

#include <cassert>

namespace quorvel {

/// Makes an object reachable from anywhere for as long as it lives. It is never created on demand: its owner
/// constructs and destroys it, so one process can boot the game many times.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        assert(s_instance);
        return static_cast<T&>(*s_instance);
    }

protected:
    Singleton() {
        assert(!s_instance);
        s_instance = this;
    }
    ~Singleton() { s_instance = nullptr; }

private:
    static inline Singleton* s_instance = nullptr;
};

}  // namespace quorvel
