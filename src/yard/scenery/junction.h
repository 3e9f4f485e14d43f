#pragma once

#include "level/track_rows.h"
#include "widgets/picture.h"
#include "yard/scenery/street_traffic.h"

namespace quorvel {

/// The main line beyond the factory, with its level crossing and its houses. It is built once and outlasts
/// every rebuild of the scenery, so a train can cross it whatever happens in the yard.
class Junction : public Sprite {
public:
    explicit Junction(const TrackRows& yardTracks);

    StreetTraffic& traffic() const { return *_traffic; }
    /// Where crossing trains go, between the far and the near side of the line.
    Sprite& trainLayer() const { return *_trainLayer; }
    void setBarriersClosed(bool closed);

private:
    StreetTraffic::Street layStreet(const Rect& crossing);
    Picture& addAt(std::string_view picture, double width, Point place);
    Picture& addBarrier(std::string_view barrierName, std::string_view picture, Height height, Point place);

    StreetTraffic* _traffic = nullptr;
    Sprite* _trainLayer = nullptr;
    std::array<Picture*, 2> _openBarriers{};
    std::array<Picture*, 2> _closedBarriers{};
};

}  // namespace quorvel
