#pragma once

#include "engine/display/sprite.h"

namespace quorvel {

/// Introduces the locomotive that the model's `cache_reveal` names, and leads on to its `cache_level`.
class Reveal : public Sprite {
public:
    Reveal();

private:
    void reveal(std::string_view modelId);
};

}  // namespace quorvel
