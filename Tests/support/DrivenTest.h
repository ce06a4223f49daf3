// The base of tests that run the engine: the driver, and ways to look at and tap what is drawn.
// A missing asset, a logged error or an assertion box fails the test unless the test takes it.
#pragma once

#include "driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iosfwd>
#include <utility>

namespace engine {

inline constexpr Size kPhone{1280, 720};
inline constexpr Size kTablet{1024, 768};

class DrivenTest : public testing::Test, public Driver {
public:
    /// What the player can see of a picture or a text: drawn, on the frame and not fully transparent.
    std::vector<Drawn> seen(const std::string& pictureOrText) const;
    bool sees(const std::string& pictureOrText) const { return !seen(pictureOrText).empty(); }
    /// The texts that the player can see, in drawing order.
    std::vector<std::string> texts() const;
    /// Where the `index`th of them is drawn. The test stops if it is not.
    Rect boxOf(const std::string& pictureOrText, int index = 0) const;
    Point centerOf(const std::string& pictureOrText, int index = 0) const
    {
        return boxOf(pictureOrText, index).center();
    }
    void tapOn(const std::string& pictureOrText, int index = 0) { tap(centerOf(pictureOrText, index)); }
    /// The property lists of the particle systems that have particles to show.
    static std::vector<std::string> particles();

    /// These wait up to `limitSeconds`; then the test stops. A screen has come when its fade is over.
    void waitFor(const std::string& pictureOrText, double limitSeconds = 30);
    void waitForScreen(const std::string& name, double limitSeconds = 30);

    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(recorded.errors, {}); }
    std::vector<std::string> takeMissingAssets() { return std::exchange(recorded.missingAssets, {}); }

    /// Runs `body` in a process of its own, which ends as if killed. The store stays for the next
    /// launch. Call it before this process has started the engine.
    void inOwnProcess(const std::function<void()>& body);

protected:
    void TearDown() override;

private:
    void expectNoComplaints() const;
    [[noreturn]] void giveUp(const std::string& reason) const;
};

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, Color color);

/// Matches a point whose coordinates are both within `tolerance`.
testing::Matcher<Point> IsNear(Point expected, float tolerance = 0.5f);

} // namespace engine
