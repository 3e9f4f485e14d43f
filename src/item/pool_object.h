#pragma once

#include "engine/animation/tween.h"
#include "engine/display/sprite.h"

namespace quorvel {

/// A sprite that is made once and used again and again. Each use is a life of its own: freezing ends its
/// tweens, timers, listeners and Refs just as disposing would. It goes back to its pool when its layer is
/// cleared or disposed; never dispose it directly.
class PoolObject : public Sprite {
public:
    PoolObject() { touchable = false; }

    bool isFreeze() const { return parent() == nullptr; }

    /// Shows it on top of the layer.
    void unfreeze(Sprite& layer, Point place);
    virtual void freeze();

protected:
    /// Re-aims the one tween on which all its movements run.
    Tween& animate(double seconds);
    /// Drifts one long run up the tracks, as the scenery of a journey does, and freezes.
    void drift(double seconds);

    virtual void onUnfrozen() {}

private:
    void onParentDisposed() override { freeze(); }

    Tween _tween;
};

}  // namespace quorvel
