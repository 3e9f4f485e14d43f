#pragma once

#include <array>

#include "missions/pattern/mission_stage.h"
#include "missions/switcher/switchback/freight_car.h"
#include "missions/switcher/switchback/point_lever.h"

namespace quorvel {

/// The gravity switchback: five cars roll down a zigzag by themselves, and the player throws the points. Each
/// car pays or costs, and the stage cannot fail.
class SGR_2 : public MissionStage {
public:
    void advanceTime(double seconds) override;

private:
    bool needsMissionAtlas() const override { return true; }
    void init() override;
    void start() override;
    void layScene();

    void pushNext();
    void onContact(const SwitchbackPhysics::Contact& contact);
    void success(FreightCarBox2D& car);
    void lose(FreightCarBox2D& car);

    SwitchbackPhysics _physics;
    Ref<Sprite> _scene;
    std::array<Ref<PointLever>, SwitchbackPhysics::POINTS> _points;
    /// Empty before a car's release, and once it has gone.
    std::array<Ref<FreightCarBox2D>, SwitchbackPhysics::CARS> _cars;
    int _carsCount = 0;
};

}  // namespace quorvel
