/*
 * Turns the device's events into changes of the game's state. Going to the background, coming back
 * and the start or end of a video all meet in updateSuspension(), which acts only when the
 * combined answer changes. The back key goes to the overlays first, and a tapped notification
 * picks the yard to open.
 */
#include "app/shell.h"
#include "app/work_notifications.h"
#include "engine/audio/sound_output.h"
#include "engine/runtime.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"

namespace quorvel {

void Main::listenToDevice() {
    platform().host.events = {.onActivate = guard([this] { onActivate(); }),
                              .onDeactivate = guard([this] { onDeactivate(); }),
                              .onBackKey = guard([this] { onBackKey(); }),
                              .onQuit = guard([this] { onDeactivate(); })};
    platform().reachability.onChanged = guard([this] { onNetworkChanged(); });
    platform().notifications.onTapped = guard([this](const std::string& yard) { onNotification(yard); });
}

void Main::onActivate() {
    _isActive = true;
    platform().host.setKeepAwake(true);
    updateSuspension();
}

void Main::onDeactivate() {
    // A video may have ended since the last tick, and what has been played since then must stop too.
    updateSuspension();
    _isActive = false;
    platform().host.setKeepAwake(false);
    // Scheduled on leaving, from the locomotives' records as they stand at that moment.
    updateNotifications();
    updateSuspension();
}

// Loading goes on in the background, so that the game is ready when the player comes back to it.
void Main::updateSuspension() {
    const bool isSuspended = isReady() && (!_isActive || _overlays.isPlayingVideo());
    // Only a change goes further. Leaving the application during a video therefore does not
    // suspend the level a second time.
    if (std::exchange(_isSuspended, isSuspended) == isSuspended) return;
    if (isSuspended) {
        Runtime::getInstance().stage().cancelTouches();
        SoundOutput::getInstance().stopAll();
        if (RunningLevel* running = level()) running->beforeDeactivateEvent();
    } else if (RunningLevel* running = level()) {
        running->afterResume();
    }
}

void Main::onBackKey() {
    if (!_overlays.takeBackKey() && _game) _game->onBackKey();
}

void Main::onNotification(const std::string& yard) {
    if (!SharedObjectModel::get_yard(yard)) return;
    _model.resumed_yard = yard;
    // A running level is not interrupted: the yard is only noted in the model. Otherwise it
    // becomes the current yard at once.
    _model.isFromResumed = level() != nullptr;
    if (_model.isFromResumed) return;
    SharedObjectModel::set_current_yard(yard);
    // The consent question must be answered first, so the state is left alone while it is open.
    if (_game && !_game->isAskingForConsent()) _game->setState(APP_STATE_RAILYARD);
}

void Main::onNetworkChanged() {
    if (_game && !platform().reachability.isReachable()) _game->networkInterrupted();
}

}  // namespace quorvel
