#pragma once

#include "train/models/non_player_trains.h"
#include "train/models/road_locomotives.h"
#include "train/models/switchers.h"

namespace quorvel {

/// The model of an id in LOCOMOTIVES, which is any that saved progress hands out.
const LocomotiveModel& ownedModel(std::string_view id);

/// What the yard pays for a locomotive of such a model.
int sellPrice(std::string_view id);

}  // namespace quorvel
