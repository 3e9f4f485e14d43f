#pragma once

#include "engine/display/quad.h"
#include "engine/display/text_field.h"

namespace quorvel {

/// Puts a text that stands on the scene on a dark bar, so that it reads whatever lies behind: black and
/// partly see-through, a little larger than the text's lines, in the text's parent just behind it.
Quad& addDarkBar(TextField& text);
/// Lets the bar cover the text's lines again once the text has changed. Without a text there is no bar.
void fitDarkBar(Quad& bar, const TextField& text);

}  // namespace quorvel
