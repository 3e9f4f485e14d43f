#pragma once

#include "driver/career/checklist.h"
#include "driver/player/yardmaster.h"
#include "train/locomotive_model.h"

namespace quorvel {

/// One player's life with the game, from a new installation on. It only touches the screen, closes the game
/// and lets time pass; it reads the saved progress to decide and to see that each step has had its effect.
class Career {
public:
    Career(Size screen, std::uint64_t seed) : _app(screen, seed) {}

    /// Plays it all and prints an account.
    void play();

private:
    // The story (career.cpp)
    void startForTheFirstTime();
    void runTheSwitchingYard();
    void takeOnRoadService();
    void serveAContract();
    void moveToASecondYard();
    void playChains(std::size_t count, const std::string& locomotiveId);
    void record(std::string_view achieved) const;

    // Spending (career_spending.cpp). Each saves up first.
    void buyTracksUpTo(int tracks);
    void hireEngineersUpTo(int engineers);
    std::string buyLocomotive(std::string_view model);
    void buyHorn(const std::string& locomotiveId);
    void sell(const std::string& locomotiveId);
    void upgradeFully(const BuildingKind& kind);
    void developFully();
    /// Taps the button, and expects the coins to fall by the price.
    static void pay(std::string_view button, int price);

    // Earning (career_days.cpp)
    void saveUp(int price);
    void workAShift();
    void sendToBestWork(const std::string& locomotiveId);
    /// Closes the game, and opens the same yard again at that time.
    void comeBackAt(double time);
    void playFromMainMenu();
    void lookAfterTheYard();
    void goTo(std::string_view state);

    // Visitors (career_visitors.cpp)
    void meetVisitors();
    void admit(std::string_view terminal, const LocomotiveModel& visitor);
    void takeRewardOf(std::string_view visitor, const std::function<void()>& earn);

    void expect(std::string_view item, bool hasHappened);

    HeadlessApp _app;
    Yardmaster _player{_app};
    Checklist _checklist;
    int _shifts = 0;
};

}  // namespace quorvel
