/*
 * Checks that stored values survive being written, damaged, refused by the disk and cut short by a
 * kill. The tests save a count of coins, spoil the file or the saving, and read the count back
 * through a new store on the same path, so that what they see comes from disk and not from memory.
 */
#include "files/UserDefaults.h"

#include "Engine/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

using namespace testing;

class UserDefaultsTest : public EngineTest {
protected:
    void saveCoins(int coins) const
    {
        UserDefaults store(path);
        store.setInt("coins", coins);
        store.flush();
    }

    int savedCoins() const { return UserDefaults(path).getInt("coins", -1); }

    const std::string path = temporary.path() + "/store";
};

TEST_F(UserDefaultsTest, ValuesComeBackAsTheyWentInAndOnlyChangesAreWritten)
{
    const std::string awkward = " <a & \"b\">\n\t%s ";
    UserDefaults store(path);
    {
        const UserDefaults::Batch batch(store);
        store.setString("a key", awkward);
        // Flushes inside the batch are held back, so the values reach the disk in one write.
        // Setting the same bool again later changes nothing and adds no write.
        store.flush();
        store.setFloat("float", 99.98333f);
        store.setBool("bool", true);
        store.setString("huge", "99999999999");
        store.flush();
    }
    store.setBool("bool", true);
    store.flush();
    EXPECT_EQ(store.writeCount(), 1);

    const UserDefaults next(path);
    EXPECT_EQ(next.getString("a key"), awkward);
    EXPECT_EQ(next.getFloat("float"), 99.98333f);
    EXPECT_TRUE(next.getBool("bool"));
    EXPECT_EQ(next.getInt("huge"), std::numeric_limits<int>::max());
    // The fallback is for missing keys; text that is no number reads as 0, and a number too large
    // stops at the largest int.
    EXPECT_EQ(next.getInt("a key", 5), 0);
    EXPECT_EQ(next.getInt("none", 5), 5);
}

TEST_F(UserDefaultsTest, ADamagedFileIsSetAsideAndThePreviousCopyIsUsed)
{
    saveCoins(1);
    // The second damaged file gets a name of its own, so the first one set aside is kept.
    for (const char* aside : {".damaged", ".damaged-2"}) {
        saveCoins(2);
        const std::string cut = readFile(path)->substr(0, 40);
        temporary.write("store", cut);
        EXPECT_EQ(savedCoins(), 1);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(readFile(path + aside), cut);
    }
}

TEST_F(UserDefaultsTest, AFullDiskKeepsTheLastSaveAndTheNextFlushTriesAgain)
{
    saveCoins(1);
    UserDefaults store(path);
    store.setInt("coins", 2);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{20, roomy.rlim_max};
    // A write past the size limit raises this signal, which would end the process; ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    EXPECT_EQ(savedCoins(), 1);

    store.flush();
    EXPECT_EQ(savedCoins(), 2);
}

TEST_F(UserDefaultsTest, AProcessKilledWhileItSavesLeavesTheLastSaveOrTheOneBefore)
{
    saveCoins(0);
    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            // Announces each save just before it makes it.
            for (int coins = savedCoins() + 1; write(pipeEnds[1], &coins, sizeof coins) > 0; ++coins)
                saveCoins(coins);
            _exit(1);
        }
        // While the parent held this end open, the reading loop below would wait forever instead
        // of meeting the end of the pipe.
        close(pipeEnds[1]);
        int lastBegun = 0;
        ASSERT_GT(read(pipeEnds[0], &lastBegun, sizeof lastBegun), 0);
        usleep(random.next() % 3000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(pipeEnds[0], &lastBegun, sizeof lastBegun) > 0) {
        }
        close(pipeEnds[0]);
        // The number is sent before its save, so the kill may come before or after that save is
        // complete: with 7 announced last, 7 or 6 is right.
        ASSERT_THAT(savedCoins(), AnyOf(lastBegun, lastBegun - 1)) << "round " << round;
    }
}

} // namespace
} // namespace engine
