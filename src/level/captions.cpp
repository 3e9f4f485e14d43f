#include "level/captions.h"

#include "engine/display/sprite.h"

namespace quorvel {
namespace {

bool isReadable(const DisplayObject& caption) {
    return caption.alpha > 0 && caption.isOnShow();
}

}  // namespace

void Captions::refresh() {
    _texts.clear();
    const Sprite* level = _rewards.parent();
    if (!level) return;
    for (const auto& layer : level->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(layer.get());
        if (!sprite || sprite == &_rewards || !sprite->isOnShow()) continue;
        sprite->forEachDescendant([this](DisplayObject& object) {
            if (auto* text = dynamic_cast<TextField*>(&object); text && isReadable(*text))
                _texts.emplace_back(*text);
        });
    }
}

std::vector<Rect> Captions::boxes() const {
    std::vector<Rect> boxes;
    for (const Ref<TextField>& text : _texts) {
        if (text && isReadable(*text)) boxes.push_back(text->screenTransform().apply(text->textBounds()));
    }
    if (_named && isReadable(*_named)) boxes.push_back(_named->screenBounds());
    return boxes;
}

}  // namespace quorvel
