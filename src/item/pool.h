#pragma once

#include <memory>
#include <vector>

namespace quorvel {

/// A fixed ring of PoolObjects.
template <class T>
class Pool {
public:
    template <class... Args>
    explicit Pool(std::size_t capacity, Args&... args) {
        while (_objects.size() < capacity) _objects.push_back(std::make_shared<T>(args...));
    }

    /// The next object that is not in use; when all are, simply the next. Either way it is frozen and clean.
    T& take() {
        for (std::size_t skipped = 0; skipped < _objects.size() && !_objects[_next]->isFreeze(); ++skipped)
            turn();
        T& object = *_objects[_next];
        turn();
        object.freeze();
        return object;
    }

private:
    void turn() { _next = (_next + 1) % _objects.size(); }

    std::vector<std::shared_ptr<T>> _objects;
    std::size_t _next = 0;
};

}  // namespace quorvel
