#pragma once

#include "engine/display/quad.h"
#include "engine/display/sprite.h"
#include "widgets/popup_panel.h"

namespace quorvel {

/// Whatever this layer holds is the level's open popup. Its level closes it, all at once.
class PopupLayer : public Sprite {
public:
    /// `closePopup` is the level's.
    explicit PopupLayer(std::function<void()> closePopup) : _closePopup(std::move(closePopup)) {}

    /// Closes what is open, then shows the standard panel over the dim layer.
    PopupPanel& show(const Popup& popup);
    /// The same over whatever is open, which then closes with it.
    PopupPanel& showOnTop(const Popup& popup);
    /// A button that only closes the popup.
    PopupButton dismissButton(std::string caption = "GOT IT") const {
        return {std::move(caption), _closePopup};
    }

    /// Puts the dim layer, whose tap closes the popups, on top of what is here.
    Quad& dim() { return dim(*this); }
    /// Puts it into a layer of the world instead, to leave what lies above that bright.
    Quad& dim(Sprite& layer);
    bool isDimmed() const { return static_cast<bool>(_dim); }

    /// Closes what is open and shows a banner for three seconds.
    void showLevelName(std::string_view text);
    /// A banner's time is running. When it is up, whatever is open by then closes too.
    bool isAboutToClose() const { return static_cast<bool>(_bannerEnd); }

    /// For the level's `closePopup`.
    void removeAll();

private:
    std::function<void()> _closePopup;
    Ref<Quad> _dim;
    Ref<Timer> _bannerEnd;
};

}  // namespace quorvel
