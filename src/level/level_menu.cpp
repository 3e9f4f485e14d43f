/*
 * Holds the menu and mute buttons, and a backdrop with a column of entries that show while the
 * menu is open. Taps that open or close it go to the listener, which pauses or resumes the level
 * and then calls `setOpen`. The entries act at once instead, by changing the game's state or a
 * saved setting.
 */
#include "level/level_menu.h"

#include "model/navigator.h"
#include "model/shared_object_model.h"
#include "platform/platform.h"
#include "widgets/asset_model.h"
#include "widgets/layout.h"

namespace quorvel {
namespace {

constexpr Color BACKDROP_COLOR = 0x074A9F;
constexpr double BUTTON_WIDTH = 70;
constexpr Point MENU_BUTTON_HOME{15, 15};
constexpr Point MUTE_BUTTON_HOME{110, 15};
constexpr double ENTRY_GAP = 20;

void setNotifications(bool on) {
    SharedObjectModel::set_enabled_notifications(on);
    if (!on) platform().notifications.cancelAllReminders();
}

}  // namespace

LevelMenu::LevelMenu(Listener& listener)
    : _backdrop(add<Quad>(screenSize(), BACKDROP_COLOR)),
      _menuButton(add<Picture>("menu-button", BUTTON_WIDTH)),
      _entries(add<Sprite>()),
      _muteButton(add<Picture>("mute-on", BUTTON_WIDTH)) {
    _backdrop.name = "menuQuad";
    _backdrop.blendMode = BlendMode::multiply;
    _muteButton.setPosition(scaleValue(MUTE_BUTTON_HOME));
    addEntries();
    showMuteSetting();
    // Set directly, without the listener, which may still be under construction itself.
    setOpen(false);

    _backdrop.onTap([&listener] {
        playSound("pop_02e");
        listener.hideMainMenu();
    });
    onClick(_menuButton, [this, &listener] { isOpen() ? listener.hideMainMenu() : listener.showMainMenu(); });
    onClick(_muteButton, [this, &listener] {
        // Saved first, as the picture and the listener read the setting back.
        SharedObjectModel::set_mute(!SharedObjectModel::is_mute());
        showMuteSetting();
        listener.onMuteChanged();
    });
}

void LevelMenu::setOpen(bool open) {
    _backdrop.visible = _entries.visible = open;
    _muteButton.visible = !open;
    _menuButton.visible = true;
    _menuButton.setPosition(scaleValue(MENU_BUTTON_HOME));
    if (!open) return;
    _menuButton.alignRight(_entries.x);
    // Above the column, but not past the top of the screen: at scale 1, with a button 70 high, a
    // column at 200 puts it at 110, and one at 60 puts it at 0 instead of -30.
    _menuButton.y = std::max(_entries.y - _menuButton.height() - scaleValue(ENTRY_GAP), 0.0);
}

void LevelMenu::showButtons(bool on) {
    _menuButton.visible = on;
    _muteButton.visible = on && !isOpen();
}

void LevelMenu::addEntries() {
    addEntry("Back to menu").onClick([] { game().setState(APP_STATE_MAIN_MENU); });
    addEntry("Back to Rail Yard").onClick([] { game().setState(APP_STATE_RAILYARD); });
    addSetting("Cold Start", SharedObjectModel::is_enabled_cold_starts,
               SharedObjectModel::set_enabled_cold_starts);
    addSetting("notification", SharedObjectModel::is_enabled_notifications, setNotifications);
    addEntry("Quit game").onClick([] { game().exit(); });
    _entries.centerOn(screenCenter());
}

Button& LevelMenu::addEntry(std::string_view caption) {
    // Measured before the new button is added, or its own height would count. With buttons 40 high
    // at scale 1 the tops are 0, 60 and 120.
    const double top = _entries.numChildren() == 0 ? 0 : _entries.height() + scaleValue(ENTRY_GAP);
    auto& entry = _entries.add<Button>(caption);
    entry.y = top;
    return entry;
}

void LevelMenu::addSetting(std::string_view subject, bool (*isOn)(), void (*setOn)(bool)) {
    // Names what a tap will do, so it is built again after each tap. `subject` is only a view, so
    // its text has to outlive the button, as the literals do.
    const auto caption = [subject, isOn] {
        return (isOn() ? "Turn off " : "Turn on ") + std::string(subject);
    };
    Button& entry = addEntry(caption());
    entry.onClick([&entry, caption, isOn, setOn] {
        setOn(!isOn());
        entry.setText(caption());
    });
}

void LevelMenu::showMuteSetting() {
    _muteButton.name = SharedObjectModel::is_mute() ? "mute-off" : "mute-on";
    _muteButton.setTexture(texture(_muteButton.name));
}

}  // namespace quorvel
