/*
 * Builds three cards from a table, each with a header, a caption and one count per flavor. The
 * table's functions choose which figure of a child or its favorite candy is read. The counts are
 * read once, during construction, so later changes do not show in an open popup.
 */
#include "screens/StatsLayer.h"

#include "core/GameManager.h"
#include "screens/CandyCard.h"

namespace lolly {

namespace {

const std::string kFolder = "0_MainMenuScene/Stats_popup/";

struct StatsCardKind {
    const char* header;
    const char* caption;
    float cardX;
    float captionX;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    int (*count)(const Child&);
};

constexpr StatsCardKind kCards[] = {
    {"candy_stored.png", "candies_made.png", 0.3f, 0.295f,
     [](const Child& child) { return child.favoriteCandy->createdCount; }},
    {"restaurant.png", "candies_delivered.png", 0.5f, 0.5f,
     [](const Child& child) { return child.favoriteCandy->transportedCount; }},
    {"demand.png", "candies_demand.png", 0.7f, 0.7f, [](const Child& child) { return child.demand; }},
};

CandyCard* getStatsCard(const StatsCardKind& kind)
{
    auto* card = CandyCard::create(kFontRocko, {255, 255, 0});
    // Lies behind the card, with the bottom edges of both together.
    card->place(kFolder + kind.header, {0.5f, 0}, -1)->setAnchor({0.5f, 0});
    // Flavor i is taken from child i, so the children must follow the card's order of flavors.
    // With fewer children than flavors, at() throws.
    for (int i = 0; i < CandyCard::kFlavors; ++i)
        card->setCount(i, kind.count(gameManager().children.at(i)));
    return card;
}

} // namespace

StatsLayer::StatsLayer(Handler onClose) : Popup(kFolder + "background.png", std::move(onClose), Click::OnTap)
{
    for (const StatsCardKind& kind : kCards) {
        panel->place(kFolder + kind.caption, {kind.captionX, 0.27f});
        panel->place(getStatsCard(kind), {kind.cardX, 0.45f}, 2);
    }
    addCloseButton("DailyBonus/StatusBoard/cross.png", {0.82f, 0.74f});
}

} // namespace lolly
