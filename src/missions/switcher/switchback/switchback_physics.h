#pragma once

#include <memory>
#include <span>

#include "engine/core/geometry.h"

namespace quorvel {

/// The switchback's track and cars as rigid bodies. Places are design points from the scene picture's top
/// left corner, so that the cars run alike on every screen.
class SwitchbackPhysics {
public:
    static constexpr int CARS = 5;
    /// A, B and C, from the top down.
    static constexpr int POINTS = 3;

    enum class Part {
        plain,
        /// Leads from its level up to the buffer while the point is closed.
        tail,
        /// Leads down to the next level while the point is open.
        switchPiece,
        buffer,
        bottom,
    };

    struct Contact {
        int car = 0;
        Part part = Part::plain;
        int point = 0;
    };

    /// Every point is closed, and no car is on the track.
    SwitchbackPhysics();
    ~SwitchbackPhysics();

    /// Puts a point's tail or switch piece into the track, or takes it out.
    void lay(Part part, int point, bool isIn);

    /// Sets it rolling along the ledge at the top.
    void release(int car);
    void remove(int car);
    Point positionOf(int car) const;
    double angleOf(int car) const;

    /// Advances by one tick and tells what the cars have begun to touch. Box2D forbids changing a body during
    /// a step, so nobody hears of a contact before the step is over.
    std::span<const Contact> step();

private:
    struct Bodies;
    std::unique_ptr<Bodies> _bodies;
};

}  // namespace quorvel
