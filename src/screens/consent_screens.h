#pragma once

#include "engine/display/sprite.h"

// The two consents that a new player gives before the main menu.
namespace quorvel {

/// The terms of the map's content.
class GoogleMapsPrivacyPolicy : public Sprite {
public:
    GoogleMapsPrivacyPolicy();
};

/// The data-protection notice.
class GDPR : public Sprite {
public:
    GDPR();
};

}  // namespace quorvel
