#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace quorvel {

/// Tells whether an Owner still lives, also after its memory has gone.
class Lifeline {
public:
    Lifeline() = default;

    bool isAlive() const { return _current && *_current == _life; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Owner;

    /// Which life the owner is in, and which one this line belongs to.
    std::shared_ptr<std::uint64_t> _current;
    std::uint64_t _life = 0;
};

/// Anything on whose behalf tweens, timers and callbacks run. They all end when it dies.
class Owner {
public:
    Owner() { _line._current = std::make_shared<std::uint64_t>(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool isDead() const { return !_line.isAlive(); }
    Lifeline lifeline() const { return _line; }

    /// Wraps a callback so that it does nothing once this owner is dead.
    template <class Callback>
    auto guard(Callback callback) const {
        return [ life = lifeline(), callback = std::move(callback) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<Callback&, Args...> {
            if (life.isAlive()) callback(std::forward<Args>(args)...);
        };
    }

protected:
    ~Owner() { die(); }

    void die() { ++*_line._current; }
    /// Ends everything that belongs to this owner, Refs included, and starts a new life.
    void renew() { _line._life = ++*_line._current; }

private:
    Lifeline _line;
};

/// An owner to keep as a member: everything started on its behalf ends together.
class Scope final : public Owner {
public:
    void cancelAll() { renew(); }
};

/// Refers to an Owner without owning it, and reads as empty from the moment it dies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _object(&object), _life(object.lifeline()) {}
    Ref(T* object) : _object(object), _life(object ? object->lifeline() : Lifeline()) {}

    T* get() const { return _life.isAlive() ? _object : nullptr; }
    explicit operator bool() const { return _life.isAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(_life.isAlive());
        return _object;
    }

    /// Disposes the display object, if it still lives.
    void dispose() const {
        if (T* object = get()) object->dispose();
    }

    /// Cancels the tween or timer, if it still runs.
    void cancel() const {
        if (T* object = get()) object->cancel();
    }

private:
    T* _object = nullptr;
    Lifeline _life;
};

}  // namespace quorvel
