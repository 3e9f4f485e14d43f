#pragma once

#include "screens/photo_screen.h"

namespace quorvel {

/// The configuration's credits, passing over its photo again and again.
class Credits : public APhotoScreen {
public:
    Credits();

private:
    void build(bool hasPhoto) override;
};

}  // namespace quorvel
