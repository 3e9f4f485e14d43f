#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// A terminal that slides in at the screen's left edge and blinks while a train asks for permission.
class RequestTerminal : public Sprite {
public:
    explicit RequestTerminal(std::string_view picture);

    /// The two share one place: the newer request stands at the edge, and the older beside it.
    void sharePlaceWith(RequestTerminal& other);

    void slideIn();
    void slideOut(double seconds);

private:
    void slideTo(double left, double seconds);
    void blink();

    double _width;
    Sprite& _lamps;
    Ref<RequestTerminal> _other;
};

}  // namespace quorvel
