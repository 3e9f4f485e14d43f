#pragma once

#include "missions/journey/journey.h"

namespace quorvel {

/// A very long journey on a double-track main line, with neither speed-up nor alerter. No chain takes it yet.
class Trip_Roadswitcher : public Journey {
public:
    Trip_Roadswitcher();

private:
    void init() override;
    void layBallast();
};

}  // namespace quorvel
