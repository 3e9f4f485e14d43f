/*
 * Collects the boxes of readable writing and keeps them until told to forget, so repeated
 * questions cost one search.
 */
#include "level/captions.h"

#include "engine/display/sprite.h"

namespace quorvel {
namespace {

bool isReadable(const DisplayObject& caption) {
    return caption.alpha > 0 && caption.isOnShow();
}

}  // namespace

const std::vector<Rect>& Captions::boxes() {
    if (!_isSeen) lookAgain();
    _isSeen = true;
    return _boxes;
}

void Captions::lookAgain() {
    _boxes.clear();
    if (_named && isReadable(*_named)) _boxes.push_back(_named->screenBounds());
    const Sprite* level = _rewards.parent();
    if (!level) return;
    TextField::forEachExisting([&](const TextField& text) {
        // The rewards' own texts are left out, or the amount label would have to make way for
        // itself.
        if (isReadable(text) && text.isInside(*level) && !text.isInside(_rewards))
            _boxes.push_back(text.screenTransform().apply(text.textBounds()));
    });
}

}  // namespace quorvel
