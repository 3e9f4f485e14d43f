#pragma once

#include <string_view>

#include "engine/display/display_object.h"

namespace quorvel {

/// A container. Later children are drawn over earlier ones.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    explicit Sprite(std::string_view spriteName) { name = spriteName; }
    ~Sprite() override;

    /// Makes a child on top of the others.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Takes the child from any parent it has.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        T& result = *child;
        insert(child, _children.size());
        return result;
    }

    /// Moves an object here from wherever it is, or to another place among its siblings.
    void addChild(DisplayObject& child) { addChildAt(child, _children.size()); }
    void addChildAt(DisplayObject& child, std::size_t index);
    void sendToBack(DisplayObject& child) { addChildAt(child, 0); }

    /// Disposes every child.
    void clear();

    const Children& children() const { return _children; }
    std::size_t numChildren() const { return _children.size(); }
    std::size_t indexOf(const DisplayObject& child) const;
    DisplayObject* getChildByName(std::string_view childName) const;

    /// Visits everything below, parents first. The visitor must not change the tree.
    void forEachDescendant(const std::function<void(DisplayObject&)>& visit) const;

    Rect boundsUnder(const Transform& toSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    friend class DisplayObject;

    void disposeChildren() override { clear(); }
    void enterStage() override;
    void insert(std::shared_ptr<DisplayObject> child, std::size_t index);
    std::shared_ptr<DisplayObject> detach(DisplayObject& child);

    Children _children;
};

}  // namespace quorvel
