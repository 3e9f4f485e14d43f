#pragma once

#include "train/train.h"
#include "yard/visitors/train_requests.h"

namespace quorvel {

/// Trains that cross the yard's junction and leave stars and a coin at the north tower.
class MainLineTrains final : public TrainRequests {
public:
    explicit MainLineTrains(RailYard& yard);

    void onTimerTick();
    /// The first train that this level of the north tower has just made possible asks at once.
    void inviteNewest(int northTowerLevel);

private:
    int pickKind() const override;
    Prompt prompt() const override;
    void allow() override;

    void passWhenClear();
    void endPass();

    Ref<ATrain> _train;
};

}  // namespace quorvel
