#pragma once

#include "engine/display/quad.h"
#include "widgets/button.h"
#include "widgets/picture.h"

namespace quorvel {

/// The menu button, the mute button and the menu that the first opens.
class LevelMenu : public Sprite {
public:
    /// What the menu asks of its level.
    class Listener {
    public:
        virtual void showMainMenu() = 0;
        virtual void hideMainMenu() = 0;
        /// The saved mute setting has changed.
        virtual void onMuteChanged() = 0;

    protected:
        ~Listener() = default;
    };

    explicit LevelMenu(Listener& listener);

    bool isOpen() const { return _backdrop.visible; }
    /// Only the look: the level does the pausing.
    void setOpen(bool open);
    /// The yard's maps take the room of both buttons.
    void showButtons(bool on);

    const DisplayObject& mainMenuButton() const { return _menuButton; }
    const DisplayObject& muteButton() const { return _muteButton; }

private:
    void addEntries();
    Button& addEntry(std::string_view caption);
    void addSetting(std::string_view subject, bool (*isOn)(), void (*setOn)(bool));
    void showMuteSetting();

    Quad& _backdrop;
    Picture& _menuButton;
    Sprite& _entries;
    Picture& _muteButton;
};

}  // namespace quorvel
