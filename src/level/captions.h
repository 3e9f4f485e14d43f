#pragma once

#include "engine/display/text_field.h"

namespace quorvel {

/// The writing that the rewards keep clear of: every text of the level on show, in the scene, the heads-up
/// layer, the popups and whatever lies over them, and the one caption that the level names.
class Captions {
public:
    /// `rewards` is the layer of the rewards. All else that its parent holds is looked through.
    explicit Captions(const DisplayObject& rewards) : _rewards(rewards) {}

    /// A hint or a line of text that is more than its words, a hand or an arrow with it. Only the latest
    /// one counts.
    void name(DisplayObject& caption) {
        _named = caption;
        forget();
    }
    /// Something may have changed: the next look finds them anew.
    void forget() { _isSeen = false; }
    /// Where they are in screen points, as found by the first look since `forget`.
    const std::vector<Rect>& boxes();

private:
    void lookAgain();

    const DisplayObject& _rewards;
    Ref<DisplayObject> _named;
    std::vector<Rect> _boxes;
    bool _isSeen = false;
};

}  // namespace quorvel
