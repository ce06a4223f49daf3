// What a game gives the engine: its reactions to the three moments of the host's life cycle.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual void onLaunch() = 0;
    /// These two always come in turn, the background first.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
