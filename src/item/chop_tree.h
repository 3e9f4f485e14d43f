#pragma once

#include "item/cashier.h"
#include "item/pool_object.h"
#include "widgets/picture.h"

namespace quorvel {

/// A tree that falls to six taps. The first five pay.
class ChopTree : public PoolObject {
public:
    ChopTree();

    /// The tree itself in its own space; its bounds are those of the larger area that takes its taps.
    Rect pictureBounds() const { return _view.bounds(); }
    bool isChopped() const { return _hitCount >= HITS_TO_FELL; }

    /// Makes a standing tree tappable.
    void readyForChop(Cashier& cashier, std::function<void()> onChopped);
    void lockTree();
    void freeze() override;

private:
    static constexpr int HITS_TO_FELL = 6;

    void hit(Cashier& cashier);
    void fall();

    Picture& _view;
    int _hitCount = 0;
};

}  // namespace quorvel
