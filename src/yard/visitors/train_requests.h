#pragma once

#include "train/locomotive_model.h"
#include "yard/visitors/request_terminal.h"

namespace quorvel {

class RailYard;

/// What guests and main-line trains have in common: one at a time asks at a terminal, and the player allows
/// or refuses it. Nothing of it is saved.
class TrainRequests {
public:
    TrainRequests(const TrainRequests&) = delete;
    TrainRequests& operator=(const TrainRequests&) = delete;
    virtual ~TrainRequests() = default;

    RequestTerminal& terminal() const { return _terminal; }

    /// A train picked by the tower's level asks, unless one is asking or on its way.
    void request();

protected:
    struct Prompt {
        std::string text;
        const LocomotiveModel& locomotive;
        double pictureWidth;
    };

    TrainRequests(RailYard& yard, std::string_view terminalPicture, std::string_view sound);

    /// The train of this row of the derived class's table asks.
    void request(int kind);
    /// Whether a window of that length has just passed. The next one starts then.
    bool isWindowDue(int seconds);
    /// The allowed train is on its way.
    void withdrawTerminal();
    /// The visit is over.
    void finish();

    virtual int pickKind() const = 0;
    virtual Prompt prompt() const = 0;
    virtual void allow() = 0;

    RailYard& _yard;
    int _kind = 0;

private:
    void showPrompt();
    void refuse();

    RequestTerminal& _terminal;
    std::string_view _sound;
    bool _isRequestingPermission = false;
    int _windowStart = 0;
};

}  // namespace quorvel
