/*
 * Copies a rectangle of the X root window into a Bitmap, pixel by pixel, so it holds what is
 * visible on the screen rather than what one window drew.
 */
#include "platform/x_screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorvel {

Bitmap takeScreenshot(const Rect& area) {
    Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
    // A null name means the display named by the DISPLAY variable.
    const std::shared_ptr<Display> display(XOpenDisplay(nullptr), XCloseDisplay);
    const std::shared_ptr<XImage> image(
        XGetImage(display.get(), XDefaultRootWindow(display.get()), static_cast<int>(area.x),
                  static_cast<int>(area.y), picture.width(), picture.height(), AllPlanes, ZPixmap),
        [](XImage* taken) { XDestroyImage(taken); });
    // Reads each pixel as 0xRRGGBB, so 0xA44072 becomes 164, 64, 114; alpha is set to opaque.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const unsigned long rgb = XGetPixel(image.get(), x, y);
            picture.at(x, y) = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb), 255};
        }
    }
    return picture;
}

}  // namespace quorvel
