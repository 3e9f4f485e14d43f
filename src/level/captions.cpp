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
    for (const auto& layer : level->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(layer.get());
        if (!sprite || sprite == &_rewards || !sprite->isOnShow()) continue;
        sprite->forEachDescendant([this](DisplayObject& object) {
            const auto* text = dynamic_cast<const TextField*>(&object);
            if (text && isReadable(*text))
                _boxes.push_back(text->screenTransform().apply(text->textBounds()));
        });
    }
}

}  // namespace quorvel
