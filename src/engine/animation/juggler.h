#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/timer.h"
#include "engine/animation/tween.h"

namespace quorvel {

/// An animation clock. It advances what it holds in the order of adding, and drops whatever belongs to an
/// owner that has died. Anything may be added, removed or purged while it advances; what is added starts with
/// the next tick. A clock runs while it is itself on a running clock.
class Juggler : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;

    /// Adding what is already here changes nothing.
    void add(IAnimatable& item, const Owner& owner);
    Tween& add(Tween& tween);
    template <std::derived_from<Owner> T>
    T& add(T& item) {
        add(item, item);
        return item;
    }

    /// The results below stay valid until they end; keep a Ref to cancel one later.
    template <std::derived_from<Owner> T>
    Tween& tween(T& target, double seconds) {
        return adopt(std::make_unique<Tween>(), target).reset(target, seconds);
    }
    Timer& delayCall(const Owner& owner, double seconds, std::function<void()> callback);
    Timer& every(const Owner& owner, double seconds, std::function<void()> callback);

    void removeTweens(const Owner& target);
    void removeTweensOf(const double& field);
    void purge();

    /// How many things are running.
    std::size_t size() const;
    /// How many tweens and timers all clocks together have ever made.
    static std::size_t madeSoFar() { return _madeSoFar; }

    void advanceTime(double seconds) override;

private:
    friend class IAnimatable;

    struct Entry {
        /// Null once it has left. The entry lingers until no advance is under way, as its item may be
        /// running.
        IAnimatable* item = nullptr;
        Lifeline owner;
        std::unique_ptr<Timed> adopted;
    };

    template <class T>
    T& adopt(std::unique_ptr<T> item, const Owner& owner) {
        ++_madeSoFar;
        T& result = *item;
        add(result, owner);
        _entries.back().adopted = std::move(item);
        return result;
    }
    void insert(IAnimatable& item, Lifeline owner);
    void remove(IAnimatable& item);
    void compact();

    static inline std::size_t _madeSoFar = 0;
    std::vector<Entry> _entries;
    bool _isAdvancing = false;
};

}  // namespace quorvel
