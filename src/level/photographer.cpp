/*
 * Keeps one figure at the bottom left corner of the middle track piece until the horn sounds. That
 * blast fixes his payment, sends him hopping and clears the references, which lets him come again.
 */
#include "level/photographer.h"

#include "model/model_locator.h"
#include "model/shared_object_model.h"
#include "widgets/hints.h"
#include "widgets/level_clock.h"

namespace quorvel {
namespace {

constexpr double PAY_DELAY = 2.5;
constexpr int HOPS = 6;
constexpr double HOP_SECONDS = 0.4;
constexpr double HOP_HEIGHT = 5;

}  // namespace

void Photographer::showPhotographer() {
    if (_figure || !_world.tracks.isLaid(0)) return;
    Sprite& layer = _world.objectsAboveContainer;
    auto& figure = MAIN_JUGGLER().add(layer.add<Clip>("photographer-", 1, 40));
    figure.name = "photographer";
    figure.touchable = false;
    const Rect piece = _world.tracks.piece(Piece::middle_track);
    figure.setPosition({piece.x, piece.bottom()});
    _figure = figure;

    // The flag is set as it is read, so the hint appears only on the first visit.
    if (SharedObjectModel::test_and_set(FIFTH_HTP)) return;
    _hint = layer.add<RisingHint>(
        "If you notice a man taking photographs, blow your horn.\nHe’ll be delighted, without a doubt.");
    _hint->alignCenterX(figure.x);
    _hint->alignBottom(figure.y - scaleValue(10));
}

void Photographer::onWhistle() {
    if (!_figure) return;
    const int value = _cashier.earnings().getSingleActionValue();
    // The amount and the place are copied now, because the figure is let go before the payment
    // falls due.
    MAIN_JUGGLER().delayCall(_world, PAY_DELAY, [this, value, place = _figure->position()] {
        _cashier.giveCash(value, _world.localToGlobal(place));
    });
    MAIN_JUGGLER()
        .tween(*_figure, HOP_SECONDS)
        .moveBy({0, -scaleValue(HOP_HEIGHT)})
        .repeat(HOPS)
        .thenDispose();
    // Forgetting him at once, while he still hops, keeps a second blast from paying again.
    _figure = nullptr;
    _hint.dispose();
}

}  // namespace quorvel
