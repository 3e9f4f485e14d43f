#pragma once

#include "engine/controls/scroll_view.h"

namespace quorvel {

/// A row of items, each centred in its height, that scrolls horizontally. A short row stands in the middle. A
/// background is a plain child, sent to the back.
class ScrollStrip : public ScrollView {
public:
    struct Layout {
        /// Between the items, before the first and after the last.
        double gap = 0;
        /// Further space at both ends.
        double padding = 0;
    };

    ScrollStrip(Size size, Layout layout) : ScrollView(size, Axis::horizontal), _layout(layout) {}

    /// Makes an item after the others. It must have its size once it is constructed.
    template <class T, class... Args>
    T& addItem(Args&&... args) {
        T& item = content().add<T>(std::forward<Args>(args)...);
        item.alignLeft(_end + _layout.gap);
        item.alignCenterY(viewSize().height / 2);
        _end = item.bounds().right();
        setContentLength(_end + _layout.gap + _layout.padding);
        content().pivotX = std::min(0.0, (_end + _layout.gap + _layout.padding - viewSize().width) / 2);
        return item;
    }

private:
    Layout _layout;
    double _end = _layout.padding;
};

}  // namespace quorvel
