#pragma once

#include "level/camera_sprite.h"
#include "level/track_rows.h"

namespace quorvel {

/// A level's scene under its camera: the layers, from the bottom up.
class World : public CameraSprite {
public:
    /// Ground details, scenery and stop lines.
    Sprite& objectsContainer = add<Sprite>();
    TrackRows& tracks = add<TrackRows>();
    /// What stands on the tracks behind the trains.
    Sprite& on_tracks_behind_train = add<Sprite>();
    Sprite& treesContainer = add<Sprite>();
    /// Holds the rail yard's drag surface.
    Sprite& dragContainer = add<Sprite>();
    /// Trains that visit the yard.
    Sprite& trainRequestedContainer = add<Sprite>();
    /// Holds the dim layer that leaves the yard's locomotives bright.
    Sprite& trainDetailsCloseContainer = add<Sprite>();
    /// Trains, and nothing else.
    Sprite& trainContainer = add<Sprite>();
    Sprite& on_tracks_after_train = add<Sprite>();
    Sprite& trainIconsContainer = add<Sprite>();
    /// Hints, figures and scenery in front of everything.
    Sprite& objectsAboveContainer = add<Sprite>();
};

}  // namespace quorvel
