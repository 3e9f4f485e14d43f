#pragma once

#include "train/train.h"

namespace quorvel {

class RailYard;

/// The yard while the player sits in one of its locomotives, which is then the level's driven train.
class UseTrainMode {
public:
    explicit UseTrainMode(RailYard& yard) : _yard(yard) {}

    /// The locomotive was just chosen, or its engine stopped: offers the way out and the coin booster.
    void waitForEngine();
    void removeOffers();
    /// Back to the plain yard, with every popup closed. No locomotive needs to be in use.
    void leave();

    bool hasLeftTheYard() const;
    /// Lays the glow under a locomotive.
    void highlight(const ATrain& train);

private:
    void offerCoinBooster();
    void buyCoinBooster();

    RailYard& _yard;
    Ref<Picture> _exitButton;
    Ref<Sprite> _boosterOffer;
};

}  // namespace quorvel
