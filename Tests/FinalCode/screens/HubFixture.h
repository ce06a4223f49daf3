// Opens the hub past its title, and names what can be tapped there.
#pragma once

#include "core/GameManager.h"
#include "scene/Director.h"
#include "screens/Navigation.h"
#include "support/GameTest.h"

namespace lolly {

// Has no SetUp that opens the hub, so each test calls openHub() or openHubAfterTutorial() itself
// and can set its options first.
class HubFixture : public GameTest {
protected:
    static constexpr auto kFactory = "0_MainMenuScene/Factory/text.png";
    static constexpr auto kStorage = "0_MainMenuScene/Candy/text.png";
    static constexpr auto kRestaurant = "0_MainMenuScene/Resturant/text.png";
    static constexpr auto kCreature = "0_MainMenuScene/Puff/character.png";
    static constexpr auto kTutorial = "0_MainMenuScene/button_tutorial.png";
    static constexpr auto kLeaderboard = "0_MainMenuScene/button_leaderboard.png";
    static constexpr auto kMoreFun = "0_MainMenuScene/button_morefun.png";
    static constexpr auto kDaily = "0_MainMenuScene/button_daily.png";
    static constexpr auto kMissions = "0_MainMenuScene/button_mission.png";
    static constexpr auto kDemandBoard = "0_MainMenuScene/Resturant_popup/popup.png";
    static constexpr auto kArrow = "Tutorial/tutorial_arrow.png";
    static constexpr auto kClick = "Sounds/click.wav";

    // Runs prepare during the launch, so the hub opens on the state it has set. It may be left
    // out; the check is needed because calling an empty std::function throws.
    void openHub(const std::function<void(GameManager&)>& prepare = {})
    {
        launchAt("MainMenuScene", [&] {
            gameManager().isTitleShown = true;
            if (prepare)
                prepare(gameManager());
        });
        waitForScreen("MainMenuScene");
    }

    void openHubAfterTutorial(const std::function<void(GameManager&)>& prepare = {})
    {
        // Has to come before the launch, since the game decides at its start whether the tutorial
        // runs.
        skipTutorial();
        openHub(prepare);
    }

    void reenterHub()
    {
        fadeToHub();
        // Outlasts the fade, so that taps reach the new hub.
        wait(0.6);
    }

    /// Whether a tap on the picture starts a change of screen.
    bool leavesBy(const std::string& picture)
    {
        tapOn(picture);
        // Asks straight after the tap, while the change is still under way. The new screen is not
        // there yet, so a test that goes on has to wait for it.
        return director().isChangingScene();
    }
};

} // namespace lolly
