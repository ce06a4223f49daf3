/*
 * Keeps the scene on show and its successor, and handles time, scene changes and drawing in
 * separate steps. A requested scene waits until changeScenes takes it up. During a fade the old
 * scene stays in `leaving` until half-way, while the new one already runs. The time that advance
 * adds up decides both when the old scene goes and how white the frame is.
 */
#include "scene/Director.h"

#include "render/Canvas.h"

#include <cmath>

namespace engine {

Director::Director(Size frameSize) : frame(frameSize), design(frameSize), shownDesign(frameSize) {}

// Turns y over and stretches to the design size: pixel (480, 160) of a 960x640 frame is (240, 240)
// in a 480x320 design.
Point Director::toWindow(Point pixel) const
{
    return design.at(pixel.x / frame.width, 1 - pixel.y / frame.height);
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    requested = scene;
    requestedFade = fadeSeconds;
}

void Director::setNotificationNode(Node* node)
{
    if (notificationNode == node)
        return;
    if (notificationNode) {
        // The old node only leaves the stage. It is not cleaned up, so its actions and timers are
        // kept.
        keepUntilFrameEnds(notificationNode);
        notificationNode->exitStage();
    }
    notificationNode = node;
    if (node)
        node->enterStage();
}

void Director::advance(double seconds)
{
    fadeElapsed += seconds;
    // The list holds references, so a node removed by a callback stays valid until the loop ends.
    std::vector<Ref<Node>> nodes;
    for (Node* root : std::array<Node*, 3>{leaving, running, notificationNode})
        if (root)
            root->collect(nodes);

    // What a timer or an action starts must not be given time that passed before it began.
    timers.beginTimerFrame();
    for (Node* node : nodes) {
        node->beginTimerFrame();
        node->actions.beginFrame();
    }
    timers.advanceTimers(seconds);
    for (Node* node : nodes)
        node->advance(seconds);
}

bool Director::changeScenes()
{
    const Scene* shownBefore = shownScene();
    if (requested) {
        // A request during the first half of a fade overtakes the scene that nobody has seen yet.
        const bool overtakes = leaving && requestedFade > 0;
        if (overtakes) {
            dismiss(running);
        } else {
            dismiss(leaving);
            leaving = std::exchange(running, nullptr);
            fadeDuration = requestedFade;
            fadeElapsed = 0;
        }
        running = std::exchange(requested, nullptr);
        if (fadeDuration == 0)
            dismiss(leaving);
        running->enterStage();
    }
    if (fadeElapsed + kTimeTolerance >= fadeDuration / 2)
        dismiss(leaving);
    if (fadeElapsed + kTimeTolerance >= fadeDuration)
        fadeElapsed = fadeDuration = 0;
    // A design resolution set for the next scene must not distort the old one while that is still
    // drawn.
    if (!leaving)
        shownDesign = design;
    return shownScene() != shownBefore;
}

void Director::dismiss(Ref<Scene>& scene)
{
    if (Scene* gone = scene) {
        keepUntilFrameEnds(gone);
        // Cleared before the exit hooks run, so they no longer find the scene here.
        scene = nullptr;
        gone->exitStage();
        gone->cleanUp();
    }
}

void Director::draw(DrawList& quads) const
{
    const Canvas canvas(quads, frame, shownDesign);
    if (const Scene* scene = shownScene())
        scene->visit(canvas);
    if (fadeDuration > 0) {
        // Rises from 0 to 1 at half-time and falls again: 0.5 s into a 2 s fade it is 0.5.
        const double whiteness = 1 - std::abs(2 * fadeElapsed / fadeDuration - 1);
        canvas.draw({.opacity = static_cast<std::uint8_t>(std::lround(kOpaque * whiteness))},
                    {{}, shownDesign});
    }
    if (notificationNode)
        notificationNode->visit(canvas);
}

void Director::clearStage()
{
    dismiss(leaving);
    dismiss(running);
    requested = nullptr;
    setNotificationNode(nullptr);
    timers.unscheduleAll();
}

} // namespace engine
