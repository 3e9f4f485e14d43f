#pragma once

#include <string>

namespace quorvel {

class RailYard;

/// Opens the strip of horns that can be fitted to a locomotive.
void layoutHorns(RailYard& yard, const std::string& locomotiveId);

}  // namespace quorvel
