// Queues the host's touches and keys and hands them to the layers on stage once a frame.
#pragma once

#include "input/Touch.h"
#include "scene/Layer.h"

#include <map>
#include <vector>

namespace engine {

class Director;

class TouchDispatcher {
public:
    explicit TouchDispatcher(const Director& director) : director(director) {}

    void queueTouch(TouchPhase phase, int id, Point pixel);
    void queueKey(Key key);
    void deliverQueued();
    /// Forgets what is queued and cancels every finger that is down.
    void cancelAll();

private:
    struct Event {
        TouchPhase phase;
        int id;
        Point pixel;
    };

    /// Who gets a finger is settled when it comes down.
    struct Finger {
        Point location;
        Ref<Layer> claimer;
        std::vector<Ref<Layer>> listeners;
    };

    void deliver(TouchPhase phase, const std::vector<Touch>& touches);
    void deliverSet(Layer& listener, TouchPhase phase, const std::vector<Touch>& touches);
    Finger findReceivers(const Touch& touch);
    void deliverKey(Key key);
    bool isMuted(TouchPhase phase) const;

    const Director& director;
    std::vector<Event> events;
    std::vector<Key> keys;
    std::map<int, Finger> fingers;
};

} // namespace engine
