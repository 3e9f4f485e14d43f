#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/stage.h"

namespace quorvel {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A player's eyes and fingers: finds what is on show, and touches it through the stage's own hit test.
class Touchscreen {
public:
    virtual ~Touchscreen() = default;

    virtual void tick() = 0;
    static Stage& stage();

    /// What is not hidden and has that name, or that whole text, from the bottom up. It may be off screen.
    static std::vector<DisplayObject*> findAll(std::string_view nameOrText);
    /// The topmost of those, or null.
    static DisplayObject* find(std::string_view nameOrText);
    static DisplayObject& get(std::string_view nameOrText);
    static bool shows(std::string_view nameOrText) { return find(nameOrText) != nullptr; }
    /// Whether any text on show holds these words.
    static bool showsTextWith(std::string_view words);
    static std::vector<std::string> texts();

    /// Everything of a class that is not hidden, from the bottom up.
    template <class T>
    static std::vector<T*> findAll() {
        std::vector<T*> found;
        forEachOnShow([&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    static T& get() {
        const std::vector<T*> found = findAll<T>();
        if (found.empty()) fail(std::string("nothing on show is a ") + typeid(T).name());
        return *found.back();
    }

    /// A place where a touch reaches the target, as near its middle as can be; nothing when it is off screen,
    /// untouchable or covered all over. A caption stands for the object that holds it.
    static std::optional<Point> reach(const DisplayObject& target);
    /// The same, but it throws and says what is in the way.
    static Point pointOn(const DisplayObject& target);

    // A tap takes no time. Points are screen pixels.
    static void tap(std::string_view nameOrText) { tap(get(nameOrText)); }
    static void tap(const DisplayObject& target) { tapAt(pointOn(target)); }
    static void tapAt(Point point);
    /// Moves a finger in even steps, one a tick. It rests before it lets go, unless this is to be a flick.
    void drag(Point from, Point to, int ticks = 10, bool isFlick = false);
    void drag(const DisplayObject& target, Point offset) { drag(pointOn(target), pointOn(target) + offset); }

    static void press(Point point, int finger = 0) { stage().touchBegan(finger, point); }
    static void moveTo(Point point, int finger = 0) { stage().touchMoved(finger, point); }
    static void release(Point point, int finger = 0) { stage().touchEnded(finger, point); }

protected:
    /// Throws a DriverError that also lists the texts on show.
    [[noreturn]] static void fail(const std::string& what);

private:
    static void forEachOnShow(const std::function<void(DisplayObject&)>& visit);
};

}  // namespace quorvel
