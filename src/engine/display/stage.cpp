/*
 * Turns finger and wheel input into calls on display objects. A finger keeps the target found
 * where it went down, and later phases go to that target and up through its parents, wherever the
 * finger is now. The wheel asks the object under the point first, then its parents.
 */
#include "engine/display/stage.h"

#include <algorithm>

namespace quorvel {

void Stage::touchBegan(int id, Point point) {
    // A repeated id replaces the old finger, so each id has at most one entry.
    std::erase_if(_fingers, [id](const Finger& finger) { return finger.id == id; });
    _fingers.push_back({id, point, objectAt(point)});
    dispatch(id, TouchPhase::began, point);
}

void Stage::turnWheel(Point point, double notches) {
    DisplayObject* object = objectAt(point);
    while (object && !object->onWheel(point, notches)) object = object->parent();
}

void Stage::dispatch(int id, TouchPhase phase, Point point) {
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    if (found == _fingers.end()) return;
    const Finger finger = *found;
    // Removed before any handler runs and even if the target can no longer hear, so `isDown` is
    // already false in the handlers.
    if (phase == TouchPhase::ended) _fingers.erase(found);
    if (!finger.target || !finger.target->takesTouches()) return;

    // The way up is fixed first, since a handler may change the tree.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* object = finger.target.get(); object; object = object->parent())
        chain.push_back(object);
    const Touch touch{id, phase, point, finger.start, finger.target.get()};
    for (DisplayObject* object : chain) object->hear(touch);
}

}  // namespace quorvel
