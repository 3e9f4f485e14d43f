/*
 * Puts one text field into the scrolled content and takes its height as the content length.
 */
#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// A long text that scrolls vertically.
class ScrollText : public ScrollView {
public:
    ScrollText(std::string_view text, const TextStyle& style, Size size) : ScrollView(size, Axis::vertical) {
        // A style size of 20 in a view 300 wide leaves 290 for the text.
        const double roomBesideThumb = size.width - style.size / 2;
        setContentLength(content().add<TextField>(text, style, Size{roomBesideThumb, 0}).height());
    }
};

}  // namespace quorvel
