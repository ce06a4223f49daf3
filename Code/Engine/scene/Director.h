// Runs one scene at a time, changes between them, and says how points map to the frame's pixels.
#pragma once

#include "render/Renderer.h"
#include "scene/Scene.h"

namespace engine {

class Director {
public:
    explicit Director(Size frameSize);

    /// In pixels.
    Size frameSize() const { return frame; }
    /// The design resolution, in points. It is stretched to fill the frame.
    Size windowSize() const { return design; }
    void setDesignResolution(Size size) { design = size; }
    /// Picture pixels per point, for nodes made from now on.
    float contentScale() const { return pixelsPerPoint; }
    void setContentScale(float scale) { pixelsPerPoint = scale; }
    /// From pixels counted from the frame's top left.
    Point toWindow(Point pixel) const;

    /// Takes effect at the end of the frame. Over `fadeSeconds` the old scene fades to white and leaves
    /// the stage half-way; the new one is on stage from the start. No input is delivered meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The newest scene on stage; null before the first.
    Scene* runningScene() const { return running; }
    /// The scene that is drawn, which during the first half of a fade is the old one.
    Scene* shownScene() const { return leaving ? leaving : running; }
    bool isChangingScene() const { return requested || fadeDuration > 0; }

    /// A node that stays on stage through every scene and is drawn over it. Null takes it off.
    void setNotificationNode(Node* node);
    /// For timers that belong to no node.
    Scheduler& scheduler() { return timers; }

    /// While frames are stopped no time passes for the stage.
    void stopFrames() { framesRun = false; }
    void startFrames() { framesRun = true; }
    bool areFramesRunning() const { return framesRun; }
    /// Asks the host to quit.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

private:
    friend class Runtime;

    void advance(double seconds);
    /// True when a scene has left the stage.
    bool changeScenes();
    void draw(DrawList& quads) const;
    void clearStage();
    static void dismiss(Ref<Scene>& scene);

    Size frame;
    Size design;
    /// The design resolution that the scene on show was laid out for.
    Size shownDesign;
    float pixelsPerPoint = 1;

    Ref<Scene> running;
    Ref<Scene> leaving;
    Ref<Scene> requested;
    float requestedFade = 0;
    /// 0 while no fade runs.
    double fadeDuration = 0;
    double fadeElapsed = 0;

    Ref<Node> notificationNode;
    Scheduler timers;
    bool framesRun = true;
    bool ended = false;
};

Director& director();

} // namespace engine
