#pragma once

#include "engine/render/draw_list.h"

namespace quorvel {

/// Copies a batch's triangles into `fitted` in a form that SDL's software renderer draws without faults.
void fitForSoftware(const Batch& batch, Batch& fitted);

}  // namespace quorvel
