/*
 * Drives the popups that several screens share: the dialog that trades coins for a locked item,
 * the message about missing coins, and the spoken conversation. Each test puts one popup on a bare
 * stage, touches it by picture or by position, lets the clock run, and compares the texts, sounds
 * and answers that come out. The dialog tests share one locked item, whose price and lock are set
 * again before each dialog opens.
 */
#include "BareScreenFixture.h"
#include "screens/CoinMessage.h"
#include "screens/Conversation.h"
#include "screens/Dailog.h"

namespace lolly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kYes = "Dailog/button_yes.png";
constexpr auto kNo = "Dailog/button_no.png";

class UnlockDialog : public BareScreenFixture {
protected:
    // The price stays at 300, so the coins alone decide the dialog's form: 300 offers the
    // purchase, 299 only reports what is needed.
    void openWith(int coins)
    {
        gameManager().playerState.coins = coins;
        item().isLocked = true;
        item().unlockPrice = 300;
        Dailog::create(
            item(), [this] { answers.emplace_back("no"); }, [this] { answers.emplace_back("yes"); })
            ->showOn(stage, 300);
    }

    // Call this only after the closing time has passed: it wants the "no" answer to have arrived
    // exactly once and the background to be gone.
    void expectNothingBought(int coins)
    {
        EXPECT_THAT(answers, ElementsAre("no"));
        EXPECT_EQ(gameManager().playerState.coins, coins);
        EXPECT_TRUE(item().isLocked);
        EXPECT_FALSE(sees("Dailog/background.png"));
    }

    static BaseItem& item() { return gameManager().icings.back(); }

    // Handlers add their name as they run, so a handler that ran twice would show up as a second
    // element.
    std::vector<std::string> answers;
};

TEST_F(UnlockDialog, TheLastCoinBuysTheItemAtOnce)
{
    openWith(300);
    EXPECT_THAT(texts(), ElementsAre("Do you want to spend \n300 Coins \n to unlock this."));
    tapOn(kYes);
    EXPECT_THAT(answers, ElementsAre("yes"));
    EXPECT_FALSE(sees(kYes));
    EXPECT_FALSE(item().isLocked);
    EXPECT_EQ(gameManager().playerState.coins, 0);
    EXPECT_EQ(gameManager().playerState.totalSpending, 300);
    EXPECT_THAT(events(), Contains("Currency|Spent|Amount: 300"));
    EXPECT_THAT(recorded.sounds, ElementsAre(kClick));
}

TEST_F(UnlockDialog, OneCoinShortOffersOnlyOk)
{
    openWith(299);
    EXPECT_THAT(texts(), ElementsAre("You need \n300 Coins \n to unlock this."));
    EXPECT_FALSE(sees(kYes));
    tapOn("Dailog/button_ok.png");
    wait(0.3);
    expectNothingBought(299);
}

TEST_F(UnlockDialog, TakesNoMoreTapsOnceItIsClosing)
{
    openWith(1000);
    tapOn(kNo);
    tapOn(kNo);
    tapOn(kYes);
    // The answer and the click come with the end of the closing, not with the tap. Three taps
    // therefore leave both lists empty here, and one of each a second later.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(recorded.sounds, IsEmpty());
    wait(1);
    expectNothingBought(1000);
    EXPECT_THAT(recorded.sounds, ElementsAre(kClick));
}

using SharedPopups = BareScreenFixture;

TEST_F(SharedPopups, TheCoinMessageClosesWithoutAHandlerEvenWhileItGrows)
{
    CoinMessage::create({})->growOn(stage, 300, 0.25f, 5);
    wait(0.2);
    EXPECT_THAT(texts(), ElementsAre("You do not have enough coins!"));
    tapOn("Dailog/cross_button.png");
    wait(0.3);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(recorded.sounds, ElementsAre(kClick));
}

TEST_F(SharedPopups, SpeakersTakeTurnsAndEachTapBringsOneLine)
{
    int endings = 0;
    Conversation::start(*stage, {"one", "two", "three"}, Speaker::Child, [&] {
        ++endings;
    })->changeKidImage();
    EXPECT_LT(centerOf("Tutorial/kid_smiling.png").x, 320);
    EXPECT_TRUE(sees("Tutorial/black_layer_dark.png"));

    down({640, 20});
    EXPECT_THAT(texts(), ElementsAre("two")) << "beside the bubble, the touch itself counts";
    up();
    EXPECT_GT(centerOf("Tutorial/cottie.png").x, 960);

    down(centerOf("two"));
    EXPECT_THAT(texts(), ElementsAre("two")) << "on the bubble, the release counts";
    up();
    EXPECT_TRUE(sees("Tutorial/kid_sad.png"));

    // Finger 0 rests on the bubble, where only a release counts, while finger 1 ends the
    // conversation by touching beside it. The later release of finger 0 must not end it a second
    // time.
    down(centerOf("three"), 0);
    down({640, 20}, 1);
    up(0);
    up(1);
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(sees("Tutorial/black_layer_dark.png"));
    EXPECT_EQ(recorded.timesPlayed("Sounds/tutorial_click.wav"), 3);
}

} // namespace
} // namespace lolly
