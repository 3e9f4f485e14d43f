#pragma once

#include "yard/visitors/guest_entry.h"
#include "yard/visitors/train_requests.h"

namespace quorvel {

/// Foreign locomotives that roll into the yard, pay at a tap on their pin and leave again.
class GuestTrains final : public TrainRequests {
public:
    explicit GuestTrains(RailYard& yard);

    void onTimerTick();
    /// The guest that this level of the tower has just made possible asks at once.
    void inviteNewest(int towerLevel) { request(towerLevel); }

private:
    int pickKind() const override;
    Prompt prompt() const override;
    void allow() override;

    void rollIn(const GuestEntry& entry);
    void stopAndShowPin();
    void reward();
    void leave();

    Ref<ATrain> _guest;
};

}  // namespace quorvel
