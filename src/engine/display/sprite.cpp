/*
 * Keeps an ordered list of owned children whose `_parent` points back here. Children come in
 * through `insert` and move or leave through `detach`, which keep the list and the back pointers
 * in step. Measuring, hit testing and drawing recurse through the list, combining each child's
 * transform with the one handed down. A branch that joins the stage's tree is told through
 * `enterStage`.
 */
#include "engine/display/sprite.h"

#include <algorithm>

#include "engine/runtime.h"

namespace quorvel {

Sprite::~Sprite() {
    // A child that is also owned elsewhere outlives this sprite, and its plain back pointer would
    // dangle.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    // The extra owner keeps the child alive while it changes parents. The index counts the list
    // after the child has left it: in A, B, C, moving A to 2 puts it last.
    insert(child.shared_from_this(), index);
}

void Sprite::clear() {
    while (!_children.empty()) {
        DisplayObject& child = *_children.back();
        child.onParentDisposed();
        // `onParentDisposed` may be overridden and leave the child attached; without this the loop
        // would never end.
        if (child._parent == this) child.removeFromParent();
    }
}

std::size_t Sprite::indexOf(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    return static_cast<std::size_t>(found - _children.begin());
}

DisplayObject* Sprite::getChildByName(std::string_view childName) const {
    const auto found =
        std::ranges::find_if(_children, [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

void Sprite::forEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
    for (const auto& child : _children) {
        visit(*child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) sprite->forEachDescendant(visit);
    }
}

Rect Sprite::boundsUnder(const Transform& toSpace) const {
    // An empty rectangle put through the transform is the answer when no child has a box.
    Rect all = toSpace.apply(Rect{});
    for (const auto& child : _children) {
        const Rect box = child->boundsUnder(toSpace * child->transform());
        if (!box.isEmpty()) all = all.united(box);
    }
    return all;
}

DisplayObject* Sprite::hitTest(Point local) {
    // Goes backwards because later children are drawn on top, so the first hit is the topmost.
    for (auto next = _children.rbegin(); next != _children.rend(); ++next) {
        DisplayObject& child = **next;
        // A scale of zero has no inverse, and such a child covers no area anyway.
        if (!child.visible || !child.touchable || child.scaleX == 0 || child.scaleY == 0) continue;
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().apply(local))) return hit;
    }
    return nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state) const {
    DrawState inner = state;
    for (const auto& child : _children) {
        if (!child->visible || child->alpha <= 0) continue;
        inner.transform = state.transform * child->transform();
        inner.alpha = state.alpha * std::min(child->alpha, 1.0);
        inner.blendMode = child->blendMode == BlendMode::normal ? state.blendMode : child->blendMode;
        child->draw(list, inner);
    }
}

void Sprite::enterStage() {
    DisplayObject::enterStage();
    // A child that builds itself may add, move or dispose its siblings. Entering twice does no harm, so the
    // walk then begins again; a copy of the list would make every pooled sprite allocate.
    for (std::size_t index = 0; index < _children.size();) {
        DisplayObject* child = _children[index].get();
        child->enterStage();
        index = index < _children.size() && _children[index].get() == child ? index + 1 : 0;
    }
}

void Sprite::insert(std::shared_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject& object = *child;
    if (object._parent) object._parent->detach(object);
    // Checked after the old parent has let go, so a refused child ends up in no list.
    if (isDead() || object.isDead()) {
        // Code that goes on building after its screen was torn down gets objects that are usable but dead.
        object.onParentDisposed();
        Runtime::getInstance().keepUntilEndOfTick(std::move(child));
        return;
    }
    object._parent = this;
    // Moving a child within the same parent has just shortened the list, so an index taken from
    // its old size is one too many.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    if (isOnStage()) object.enterStage();
}

std::shared_ptr<DisplayObject> Sprite::detach(DisplayObject& child) {
    // The child must be in this list, since `indexOf` gives the list's size for any other object.
    const auto place = _children.begin() + static_cast<std::ptrdiff_t>(indexOf(child));
    std::shared_ptr<DisplayObject> owned = std::move(*place);
    _children.erase(place);
    child._parent = nullptr;
    return owned;
}

}  // namespace quorvel
