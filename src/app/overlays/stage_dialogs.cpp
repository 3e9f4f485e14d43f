#include "app/overlays/stage_dialogs.h"

#include "app/overlays/dialog_view.h"
#include "engine/runtime.h"

namespace quorvel {

void StageDialogs::show(Dialog dialog) {
    _queue.push_back(std::move(dialog));
    if (_queue.size() == 1) showFirst();
}

void StageDialogs::showFirst() {
    Stage& stage = Runtime::getInstance().stage();
    // A finger that is already down must not reach what the dialog covers.
    stage.cancelTouches();
    _view = stage.add<DialogView>(_queue.front(), [this](std::size_t choice) { choose(choice); });
}

void StageDialogs::choose(std::size_t choice) {
    const std::function<void()> action = std::move(_queue.front().choices[choice].action);
    _queue.pop_front();
    _view.dispose();
    if (isShowing()) showFirst();
    if (action) action();
}

}  // namespace quorvel
