/*
 * Filters the engine's list of drawn things down to what shows on the frame, and turns a failed
 * look-up or wait into an exception that ends the test. Nearly all the look-ups go through
 * canBeSeen(), and boxOf() builds on seen(), so an index counts visible matches in drawing order.
 * The waits poll through waitUntil() and call giveUp() when time runs out. After each test
 * TearDown() stops the engine and then checks what was recorded; inOwnProcess() makes the same
 * check in its child process.
 */
#include "support/DrivenTest.h"

#include "scene/Director.h"
#include "widgets/ParticleSystem.h"

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace testing;

// An overlap with the frame is enough: a picture half slid in counts, one wholly outside does not.
bool canBeSeen(const Drawn& drawn)
{
    return drawn.opacity > 0 && !Rect{{}, director().frameSize()}.intersection(drawn.box).isEmpty();
}

} // namespace

std::vector<Drawn> DrivenTest::seen(const std::string& pictureOrText) const
{
    std::vector<Drawn> found = drawn();
    // One name serves for both kinds of look-up, so a text that equals a picture's path would
    // match too.
    std::erase_if(found, [&](const Drawn& each) {
        return (each.picture != pictureOrText && each.text != pictureOrText) || !canBeSeen(each);
    });
    return found;
}

std::vector<std::string> DrivenTest::texts() const
{
    std::vector<std::string> found;
    for (const Drawn& each : drawn())
        if (!each.text.empty() && canBeSeen(each))
            found.push_back(each.text);
    return found;
}

Rect DrivenTest::boxOf(const std::string& pictureOrText, int index) const
{
    const std::vector<Drawn> found = seen(pictureOrText);
    // std::ssize is signed like the index, so with no match even index 0 is refused before the
    // vector is read.
    if (index >= std::ssize(found))
        giveUp(fmt::format("'{}' (number {}) is not to be seen", pictureOrText, index));
    return found[index].box;
}

std::vector<std::string> DrivenTest::particles()
{
    std::vector<std::string> names;
    // Goes by the scene graph, not by what is drawn, so a system outside the frame is listed too.
    for (Node* node : director().shownScene()->subtree())
        if (auto* system = dynamic_cast<ParticleSystem*>(node);
            system && system->isVisibleInTree() && system->particleCount() > 0)
            names.push_back(system->name());
    return names;
}

void DrivenTest::waitFor(const std::string& pictureOrText, double limitSeconds)
{
    if (!waitUntil([&] { return sees(pictureOrText); }, limitSeconds))
        giveUp("'" + pictureOrText + "' never came");
}

void DrivenTest::waitForScreen(const std::string& name, double limitSeconds)
{
    // The name alone is not enough, since it could already match while the fade still runs.
    if (!waitUntil([&] { return screen() == name && !director().isChangingScene(); }, limitSeconds))
        giveUp(name + " never came");
}

void DrivenTest::giveUp(const std::string& reason) const
{
    // GoogleTest reports the exception as a failure of the running test and still calls
    // TearDown(). The texts in view go into the message to show where the test stood.
    throw std::runtime_error(
        fmt::format("{}, on {} with the texts {}", reason, screen(), PrintToString(texts())));
}

void DrivenTest::inOwnProcess(const std::function<void()>& body)
{
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An exception must not leave this block, or the child would go on in its copy of the
        // parent's test.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The child never reaches TearDown(), so its complaints are checked here.
        expectNoComplaints();
        std::fflush(nullptr);
        // Skips static destructors and exit handlers. The exit code is how the child's failures
        // reach the parent, whose own test result is in separate memory.
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The status is zero only after a normal exit with code 0, so a child that died of a signal
    // fails here too.
    ASSERT_EQ(status, 0) << "The other process failed";
}

void DrivenTest::TearDown()
{
    // While the test's own members are alive, which the nodes' callbacks may refer to.
    stop();
    expectNoComplaints();
}

void DrivenTest::expectNoComplaints() const
{
    // These are expectations, not assertions, so one run reports all three kinds. Message boxes
    // with any other beginning are let through.
    EXPECT_THAT(recorded.missingAssets, IsEmpty());
    EXPECT_THAT(recorded.errors, IsEmpty());
    EXPECT_THAT(recorded.messageBoxes, Each(Not(StartsWith("Assert error"))));
}

std::ostream& operator<<(std::ostream& out, Point point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size)
{
    return out << size.width << 'x' << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    // A rect prints as "40x20 at (10, 5)".
    return out << rect.size << " at " << rect.origin;
}

std::ostream& operator<<(std::ostream& out, Color color)
{
    // fmt writes channels as numbers even if they are bytes, which a stream would print as
    // characters.
    return out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

Matcher<Point> IsNear(Point expected, float tolerance)
{
    // The tolerance spans a square: with 0.5, a point that is off by 0.5 on both axes still
    // matches.
    return AllOf(Field("x", &Point::x, FloatNear(expected.x, tolerance)),
                 Field("y", &Point::y, FloatNear(expected.y, tolerance)));
}

} // namespace engine
