#pragma once

#include <deque>

#include "level/popup_layer.h"

namespace quorvel {

/// Popups that come by themselves rather than at a tap. Each waits until the one before it has been closed,
/// and until a banner has gone, so that only the player closes it.
class PopupQueue {
public:
    explicit PopupQueue(const PopupLayer& popups) : _popups(popups) {}

    /// `show` opens a popup with the dim layer.
    void add(std::function<void()> show) { _waiting.push_back(std::move(show)); }

    /// Called every tick.
    void showNext() {
        _isShowing = _isShowing && _popups.isDimmed();
        if (_isShowing || _waiting.empty() || _popups.isAboutToClose()) return;
        _isShowing = true;
        const std::function<void()> show = std::move(_waiting.front());
        _waiting.pop_front();
        show();
    }

private:
    const PopupLayer& _popups;
    std::deque<std::function<void()>> _waiting;
    bool _isShowing = false;
};

}  // namespace quorvel
