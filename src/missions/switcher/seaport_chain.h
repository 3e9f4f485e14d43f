#pragma once

#include "missions/pattern/drag_card.h"
#include "missions/pattern/mission_stage.h"

// Three cars of the player's choice go to the port of Baltimore.
namespace quorvel {

/// Loading: the cars are dragged from a bar onto the track.
class SP_1 : public MissionStage {
    void init() override;
    void showCargoBar();
    void addCard(CarriageKind kind, Point home);
    void load(DragCard& card, CarriageKind kind);
    void demonstrateDrag(Point from);

    Ref<Sprite> _cargoBar;
    Ref<DisplayObject> _dragHint;
    bool _isFirstTime = false;
};

/// A level crossing: both barriers have to be shut before the train gets there.
class SP_2 : public MissionStage {
public:
    void advanceTime(double seconds) override;

private:
    struct Barrier {
        Picture* open = nullptr;
        Picture* closed = nullptr;
        Quad* area = nullptr;
    };

    void init() override;
    std::vector<Rect> layRoad();
    Barrier addBarrier(Point openAt, Picture& closed);
    void sendCar(Point from);
    bool areBarriersClosed() const { return _top.closed->visible && _bottom.closed->visible; }
    void onBarrierTouch(const Barrier& barrier);
    void judgeCar();
    void showHTPaboutTapClicker();
    void placeClickerCaption(DisplayObject& caption, const DisplayObject& arrow) const;
    bool coversRoadOrBarrier(const Rect& area) const;

    Rect _crossing;
    Barrier _top;
    Barrier _bottom;
    Ref<Picture> _car;
    bool _carIsStopped = false;
};

/// The port: one car is unloaded at each of three lines.
class SP_3 : public MissionStage {
    bool needsMissionAtlas() const override { return true; }
    void init() override;
    void callAtBerth(std::size_t index);
};

}  // namespace quorvel
