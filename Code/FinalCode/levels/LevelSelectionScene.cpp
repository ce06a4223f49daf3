/*
 * Builds a paged grid of level buttons and carries a tap through to a running level. The scroll
 * view and its menu are made first, then the arrows, whose visibility follows currentPage. A tap
 * on an unlocked level stores it in the game manager and slides in the difficulty popup; choosing
 * a difficulty stores that as well and fades to LevelLayer. The level and arrow menus are disabled
 * while the popup is up and come back once it has been closed.
 */
#include "levels/LevelSelectionScene.h"

#include "core/GameManager.h"
#include "core/Skyloft.h"
#include "levels/Clicking.h"
#include "levels/LevelLayer.h"
#include "screens/Navigation.h"
#include "widgets/ScrollView.h"

namespace lolly {
namespace {

const std::string kFolder = "LevelSelection/";
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr int kLevelsPerPage = kColumns * kRows;
constexpr int kStarsShown = 3;
constexpr float kSlideSeconds = 0.5f;

struct DifficultyButton {
    const char* name;
    Difficulty difficulty;
    float y;
};

constexpr DifficultyButton kDifficultyButtons[] = {
    {"easy", Difficulty::Easy, 0.8f}, {"medium", Difficulty::Medium, 0.5f}, {"hard", Difficulty::Hard, 0.2f}};

int pagesCount()
{
    // Rounds up so that a part-filled page counts: 17 levels give (17 + 7) / 8 = 3 pages, and no
    // levels give 0.
    return (gameManager().levelsCount + kLevelsPerPage - 1) / kLevelsPerPage;
}

} // namespace

void LevelSelectionScene::init()
{
    place(kFolder + "background.png", kCenter);
    place(kFolder + "levels_label.png", {0.5f, 0.85f}, 1);
    add(Menu::create({makeButton(kFolder + "back_nav.png", at(0.12f, 0.86f), clicking(fadeToHub))}), 1);
    setScrollview();
    addScrollButtons();
}

void LevelSelectionScene::setScrollview()
{
    const Size page = size() * 0.8f;
    scrollView = ScrollView::create({page.width, 0.7f * height()}, ScrollView::Direction::Horizontal);
    // A drag would move the content without changing currentPage, so pages turn by the arrows
    // alone.
    scrollView->setDraggable(false);
    scrollView->content()->setSize({page.width * static_cast<float>(pagesCount()), scrollView->height()});
    place(scrollView, {0.1f, 0.15f}, 1);
    populateScrollview(page);
}

void LevelSelectionScene::populateScrollview(Size page)
{
    levelsMenu = scrollView->content()->add(Menu::create({}), 1);
    for (int index = 0; index < gameManager().levelsCount; ++index) {
        const int pageNumber = index / kLevelsPerPage;
        // The first row of a page is the upper one: index 1 gives 2 - 1 - 0 = 1 row below it,
        // index 5 gives 2 - 1 - 1 = 0.
        const int rowsBelow = kRows - 1 - index % kLevelsPerPage / kColumns;
        // Counted in pages, so the whole part picks the page: index 10 is on page 1 in column 2,
        // which gives 1 + 2.5 / 5 = 1.5.
        const float x =
            static_cast<float>(pageNumber) + (0.5f + static_cast<float>(index % kColumns)) / (kColumns + 1);
        levelsMenu->add(makeLevelItem(index), page.at(x, static_cast<float>(rowsBelow) / (kRows + 1)));
    }
}

MenuItem* LevelSelectionScene::makeLevelItem(int index)
{
    // The click handler keeps a reference to this element, so levelsInfo must stay in place as
    // long as the button exists.
    LevelInfo& level = gameManager().levelsInfo[index];
    auto* item = MenuItem::create(kFolder + "level_circle.png",
                                  clicking([this, &level] { menuItemSelection(level); }));
    item->setAnchor({0, 0});
    item->place(makeLabel(std::to_string(index + 1), 70, kWhite, "Images/casual.ttf"), {0.45f, 0.65f});
    // A locked level shows the lock instead of stars. Its button still has a handler, and
    // menuItemSelection turns the tap away.
    if (level.isLocked) {
        item->place(kFolder + "level_lock.png", kCenter);
        return item;
    }
    for (int star = 0; star < kStarsShown; ++star)
        item->place(kFolder + (star < level.starsCount ? "star.png" : "star_empty.png"),
                    {0.27f + 0.23f * static_cast<float>(star), 0.35f});
    return item;
}

void LevelSelectionScene::addScrollButtons()
{
    previousPageItem =
        makeButton(kFolder + "back_button.png", at(0.1f, 0.5f), clicking([this] { leftButtonCallback(); }));
    previousPageItem->setAnchor({1, 0.5f});
    nextPageItem =
        makeButton(kFolder + "next_button.png", at(0.9f, 0.5f), clicking([this] { rightButtonCallback(); }));
    nextPageItem->setAnchor(kLeftMiddle);
    pageButtonsMenu = add(Menu::create({previousPageItem, nextPageItem}), 5);
    showArrows();
}

// The step is not clamped here; the range of currentPage rests on showArrows hiding the arrow at
// either end.
void LevelSelectionScene::turnPage(int step)
{
    currentPage += step;
    scrollView->glideTo(kSlideSeconds, scrollView->at(static_cast<float>(-currentPage), 0));
    showArrows();
}

void LevelSelectionScene::showArrows()
{
    previousPageItem->setVisible(currentPage > 0);
    // With 3 pages this shows the arrow on pages 0 and 1 and hides it on page 2.
    nextPageItem->setVisible(currentPage + 1 < pagesCount());
}

void LevelSelectionScene::menuItemSelection(LevelInfo& level)
{
    if (level.isLocked)
        return;
    gameManager().selectedLevel = &level;
    showDifficultyPopup();
}

void LevelSelectionScene::showDifficultyPopup()
{
    enableMenus(false);
    const std::string folder = kFolder + "DifficultyLevel/";
    difficultyPopup = Sprite::create(folder + "background.png");
    // Starts half its own width beyond the left edge, just out of sight: a popup 400 points wide
    // begins centred at x = -200.
    add(difficultyPopup, at(0, 0.5f) - difficultyPopup->at(0.5f, 0), 5)->run(moveTo(kSlideSeconds, center()));

    difficultyMenu = difficultyPopup->add(Menu::create({}), 1);
    // The handlers keep a reference to the table's entry, which is valid because the table lasts
    // as long as the program.
    for (const DifficultyButton& button : kDifficultyButtons) {
        const std::string stem = folder + button.name;
        difficultyMenu->add(
            MenuItem::create(stem + "_defaul.png", stem + "_pressed.png",
                             clicking([this, &button] { chooseDifficulty(button.difficulty); })),
            difficultyPopup->at(0.5f, button.y));
    }
    difficultyMenu->add(makeButton(folder + "cross_button.png", difficultyPopup->at(0.98f, 0.98f),
                                   clicking([this] { difficultyCrossCallback(); })));
}

void LevelSelectionScene::difficultyCrossCallback()
{
    difficultyMenu->setEnabled(false);
    Sprite* popup = std::exchange(difficultyPopup, nullptr);
    // The menus below wake only after the slide, so no second popup can open during it. Removal
    // comes last because the popup itself runs this sequence.
    popup->run(sequence({moveTo(kSlideSeconds, at(1, 0.5f) + popup->at(0.5f, 0)),
                         [this] { enableMenus(true); }, removeSelf()}));
}

void LevelSelectionScene::chooseDifficulty(Difficulty difficulty)
{
    // A second tap during the white fade would build a second level.
    difficultyMenu->setEnabled(false);
    gameManager().difficulty = difficulty;
    whiteOut(*this, 100, startLevel);
}

void LevelSelectionScene::enableMenus(bool isEnabled)
{
    levelsMenu->setEnabled(isEnabled);
    pageButtonsMenu->setEnabled(isEnabled);
}

void LevelSelectionScene::startLevel()
{
    Skyloft::setPuffyDirector();
    fadeToScreen(LevelLayer::scene());
}

} // namespace lolly
