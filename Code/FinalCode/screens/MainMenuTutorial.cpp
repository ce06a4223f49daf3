// The first-run tour: restaurant, demand board, factory, creature, and the restaurant again. Each
// of those screens marks its own lesson done, so every visit to the hub takes up the next step.
#include "screens/MainMenuScene.h"

#include "core/GameManager.h"

namespace lolly {
namespace {

const Conversation::Lines restaurantConversation{
    "Hey I'm Elsa,\nI love eating candies!",
    "Hi there! I'm Cottie,\n and I'll be your guide in this adventure...\n"
    "let's head over to the Candy Shop."};
const Conversation::Lines demandConversation{"Looks like someone wants \nCookies 'n Cream Candy."};
const Conversation::Lines factoryConversation{"Let's head over to the Candy Factory\n& make some!"};
const Conversation::Lines teleportConversation{"So how do we take the Candy\nto the Restaurant?",
                                               "Just tap on the Teleport Area\n& I'll show you how."};

} // namespace

void MainMenuScene::checkTutorial()
{
    const auto& game = gameManager();
    if (game.isTutorialDone) {
        mood = Mood::Free;
    } else if (!game.isRestaurantTutorialDone) {
        talk(restaurantConversation, Speaker::Child, [this] { leadTo(Mood::Restaurant, kRestaurantSpot); });
    } else if (!game.isFactoryTutorialDone) {
        auto* bubble = talk(demandConversation, Speaker::Child, [this] { placeFirstOrder(); });
        bubble->addFlavorImage("3_FlavorSelection/flavor_0.png");
    } else if (!game.isTeleportTutorialDone) {
        talk(teleportConversation, Speaker::Child, [this] { leadTo(Mood::Creature, kCreatureSpot); });
    } else {
        leadTo(Mood::Restaurant, kRestaurantSpot);
    }
}

void MainMenuScene::placeFirstOrder()
{
    auto& game = gameManager();
    game.children.front().demand = 1;
    game.hasNewDemand = true;
    pointAt(kDemandBoardSpot);
    after(0.5f, [this] { setDemandMood(); });
}

void MainMenuScene::leadToFactory()
{
    playClick();
    removeBlackLayer();
    talk(factoryConversation, Speaker::Cottie, [this] { leadTo(Mood::Factory, kFactorySpot, true); });
}

TutorialPopup* MainMenuScene::talk(Conversation::Lines lines, Speaker first, std::function<void()> onEnd)
{
    mood = Mood::Locked;
    // The hub's buttons keep their own taps, also those that the tour holds back.
    return Conversation::start(*this, std::move(lines), first, std::move(onEnd),
                               TutorialPopup::kBehindButtons);
}

void MainMenuScene::pointAt(Point spot, bool fromAbove)
{
    showBlackLayer(background->at(spot.x, spot.y), fromAbove);
}

void MainMenuScene::leadTo(Mood step, Point spot, bool fromAbove)
{
    mood = step;
    pointAt(spot, fromAbove);
}

bool MainMenuScene::moodCheck(Mood code) const
{
    return mood == Mood::Free || mood == code;
}

} // namespace lolly
