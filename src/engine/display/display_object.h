#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/touch.h"
#include "engine/render/draw_list.h"

namespace quorvel {

class Sprite;
class Timer;

/// The last step of an object's life, for what does not end by itself with its owner: a sound, say.
class IGarbage {
public:
    virtual ~IGarbage() = default;

protected:
    virtual void garbage() {}
};

/// A node of the display tree. Its parent owns it; anyone else keeps a Ref, or a shared_ptr if the object
/// must outlive its place in the tree.
class DisplayObject : public Owner, public IGarbage, public std::enable_shared_from_this<DisplayObject> {
public:
    using TouchHandler = std::function<void(const Touch&)>;

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    /// A negative scale mirrors.
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    /// Any mode but `normal` also holds for the children.
    BlendMode blendMode = BlendMode::normal;
    std::string name;

    /// Safe from anywhere, also from the object's own handlers. The object and its children are dead and out
    /// of the tree at once, and get no further touch, step or callback; their memory goes at the end of the
    /// tick.
    void dispose();
    /// Leaves the tree alive. Unless it is added again or owned elsewhere, it goes at the end of the tick.
    void removeFromParent();

    Sprite* parent() const { return _parent; }
    /// Whether it is in the stage's tree and nothing on the way there is hidden.
    bool isOnShow() const;
    /// Whether, besides, nothing on the way there is untouchable.
    bool takesTouches() const;
    bool isInside(const DisplayObject& ancestor) const;

    Point position() const { return {x, y}; }
    void setPosition(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    void scaleProportionalByWidth(double newWidth);
    void scaleProportionalByHeight(double newHeight);
    /// Stretches an object that is not rotated.
    void setSize(Size size);

    // These move the object so that its bounds in its parent meet a line.
    void alignLeft(double left) { x += left - bounds().x; }
    void alignRight(double right) { x += right - bounds().right(); }
    void alignTop(double top) { y += top - bounds().y; }
    void alignBottom(double bottom) { y += bottom - bounds().bottom(); }
    void alignCenterX(double center) { x += center - bounds().center().x; }
    void alignCenterY(double center) { y += center - bounds().center().y; }
    void centerOn(Point center) { setPosition(position() + center - bounds().center()); }

    /// In the parent's space. Hidden children count.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect boundsIn(const DisplayObject& space) const;
    Rect screenBounds() const { return boundsUnder(screenTransform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// From the object's own space to its parent's.
    Transform transform() const;
    Transform screenTransform() const;
    Point localToGlobal(Point local) const { return screenTransform().apply(local); }
    Point globalToLocal(Point global) const { return screenTransform().inverted().apply(global); }

    /// Hears every phase of the touches that began on this object or inside it.
    void onTouch(TouchHandler handler);
    /// Hears their ends, wherever they end.
    void onTap(TouchHandler handler);
    void onTap(std::function<void()> handler);
    void removeTouchListeners() { _listeners.clear(); }
    bool hasTouchListeners() const { return !_listeners.empty(); }

    /// Calls back once a tick, whichever clocks are paused, until the timer is cancelled.
    Timer& onEnterFrame(std::function<void()> handler);

    /// The upright rectangle around the object's box after `toSpace`.
    virtual Rect boundsUnder(const Transform& toSpace) const = 0;
    /// The topmost object that takes a touch at a point of this object's own space.
    virtual DisplayObject* hitTest(Point local);
    /// `state` already holds this object's own transform and alpha.
    virtual void draw(DrawList& list, const DrawState& state) const = 0;

protected:
    /// Runs once, the first time the object is in the stage's tree.
    virtual void onAddedToStage() {}
    /// What is pooled goes back to its pool instead.
    virtual void onParentDisposed() { dispose(); }
    /// Returns whether it used the turn of the wheel; if not, its parent is asked.
    virtual bool onWheel(Point /*position*/, double /*notches*/) { return false; }

private:
    friend class Sprite;
    friend class Stage;

    virtual void disposeChildren() {}
    virtual void enterStage();
    virtual bool isStage() const { return false; }
    bool isOnStage() const;
    void hear(const Touch& touch);

    Sprite* _parent = nullptr;
    std::vector<std::shared_ptr<TouchHandler>> _listeners;
    bool _hasEnteredStage = false;
    bool _isDisposing = false;
};

}  // namespace quorvel
