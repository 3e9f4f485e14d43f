#pragma once

#include "widgets/button.h"
#include "yard/hud/badge.h"

namespace quorvel {

class RailYard;

/// The shop buttons, the yard score and the count of free engineers.
class YardHud : public Sprite {
public:
    explicit YardHud(RailYard& yard);

    void refresh(bool isTrainInUse);
    /// Draws the eye to the engineer count when an engineer leaves or comes back.
    void pulseEngineer();

    Rect scoreBadgeBounds() const { return _score.bounds(); }
    Rect engineerIconBounds() const { return _engineerIcon.bounds(); }

private:
    void addCornerShade();
    Button& addShopButton(std::string_view caption, std::string_view buttonName, std::function<void()> open);

    Button& _trackButton;
    Button& _locomotiveButton;
    Button& _engineerButton;
    Badge& _score;
    Picture& _engineerIcon;
    TextField& _freeEngineers;
};

}  // namespace quorvel
