/*
 * Holds one request from its first sound to the end of the visit. request() sets
 * `_isRequestingPermission` and brings in the terminal, a tap on it opens the prompt, and the
 * answer leads to refuse() or to the derived class's allow(). A derived class that lets a train in
 * has to call withdrawTerminal() and later finish(), which alone clears the flag.
 */
#include "yard/visitors/train_requests.h"

#include "widgets/asset_model.h"
#include "widgets/layout.h"
#include "yard/rail_yard.h"

namespace quorvel {
namespace {

constexpr double PROMPT_WIDTH = 400;
constexpr double REFUSED_SLIDE_SECONDS = 1;
constexpr double ALLOWED_SLIDE_SECONDS = 2;

}  // namespace

TrainRequests::TrainRequests(RailYard& yard, std::string_view terminalPicture, std::string_view sound)
    : _yard(yard), _terminal(yard.iconsContainer.add<RequestTerminal>(terminalPicture)), _sound(sound) {
    onClick(_terminal, [this] { showPrompt(); });
}

void TrainRequests::request() {
    request(pickKind());
}

void TrainRequests::request(int kind) {
    // A second request changes nothing, so `_kind` stays valid for the whole visit.
    if (std::exchange(_isRequestingPermission, true)) return;
    _kind = kind;
    playSound(_sound);
    _terminal.slideIn();
}

// An upgrade shortens the guests' window, perhaps to less than has already passed.
bool TrainRequests::isWindowDue(int seconds) {
    // A window of 20 begun at 100 is not due at 115; if an upgrade cuts it to 15, it is.
    if (_yard.seconds() < _windowStart + seconds) return false;
    _windowStart = _yard.seconds();
    return true;
}

void TrainRequests::withdrawTerminal() {
    _terminal.slideOut(ALLOWED_SLIDE_SECONDS);
}

void TrainRequests::finish() {
    _isRequestingPermission = false;
    // The wait for the next request counts from the end of this visit.
    _windowStart = _yard.seconds();
}

void TrainRequests::showPrompt() {
    const auto answer = [this](void (TrainRequests::*action)()) {
        return [this, action] {
            // Closed first, because allow() may show a popup of its own.
            _yard.closePopup();
            (this->*action)();
        };
    };
    PopupPanel& panel = _yard.popups.show(
        {.title = "Attention",
         .buttons = {{"Allow", answer(&TrainRequests::allow)}, {"Refuse", answer(&TrainRequests::refuse)}},
         .width = PROMPT_WIDTH});

    const Prompt asking = prompt();
    const Rect room = panel.room();
    panel.add<TextField>(asking.text, plainText(16), Size{room.width, 0})
        .setPosition(room.topLeft() + scaleValue(Point{0, 12}));
    auto& picture = panel.add<Picture>(asking.locomotive.picture.texture, asking.pictureWidth);
    picture.alignCenterX(room.center().x);
    picture.alignBottom(room.bottom() - scaleValue(20));
}

void TrainRequests::refuse() {
    _terminal.slideOut(REFUSED_SLIDE_SECONDS);
    finish();
}

}  // namespace quorvel
