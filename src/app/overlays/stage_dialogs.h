#pragma once

#include <deque>

#include "engine/display/sprite.h"
#include "platform/dialogs.h"

namespace quorvel {

class StageDialogs final : public Dialogs {
public:
    void show(Dialog dialog) override;

    bool isShowing() const { return !_queue.empty(); }
    /// The one on show comes first.
    const std::deque<Dialog>& queue() const { return _queue; }
    /// Picks the last choice of the one on show.
    void dismiss() { choose(_queue.front().choices.size() - 1); }

private:
    void showFirst();
    void choose(std::size_t choice);

    std::deque<Dialog> _queue;
    Ref<Sprite> _view;
};

}  // namespace quorvel
