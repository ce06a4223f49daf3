/*
 * Collects touches and keys as they arrive and hands them to the running scene's layers in
 * deliverQueued(), which groups touches by phase for deliver(). When a finger comes down,
 * findReceivers() picks either one claimer or all touch-enabled layers, and the finger's entry
 * keeps that choice until it ends or is cancelled. Claimers are told of each touch at once;
 * listeners get theirs in sets after the loop. Callbacks can change the stage or ask for another
 * scene, so both are checked again before each call.
 */
#include "input/TouchDispatcher.h"

#include "scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// Parents before their children, siblings in drawing order.
std::vector<Ref<Layer>> layersOnStage(const Director& director)
{
    std::vector<Ref<Layer>> layers;
    if (Scene* scene = director.runningScene())
        for (Node* node : scene->subtree())
            if (auto* layer = dynamic_cast<Layer*>(node))
                layers.emplace_back(layer);
    return layers;
}

// Began is absent because findReceivers() has already made that call when it offered the finger.
void tellClaimer(Layer& claimer, TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Moved)
        claimer.ccTouchMoved(touch);
    else if (phase == TouchPhase::Ended)
        claimer.ccTouchEnded(touch);
    else if (phase == TouchPhase::Cancelled)
        claimer.ccTouchCancelled(touch);
}

void tellListener(Layer& listener, TouchPhase phase, Touches touches)
{
    switch (phase) {
    case TouchPhase::Began:
        return listener.ccTouchesBegan(touches);
    case TouchPhase::Moved:
        return listener.ccTouchesMoved(touches);
    case TouchPhase::Ended:
        return listener.ccTouchesEnded(touches);
    case TouchPhase::Cancelled:
        return listener.ccTouchesCancelled(touches);
    }
}

} // namespace

void TouchDispatcher::queueTouch(TouchPhase phase, int id, Point pixel)
{
    const auto latest =
        std::find_if(events.rbegin(), events.rend(), [id](const Event& e) { return e.id == id; });
    // Successive moves of one finger collapse into the newest position, even with other fingers'
    // events in between. A Began or Ended of the same finger stops this, which keeps its phases in
    // order.
    if (phase == TouchPhase::Moved && latest != events.rend() && latest->phase == TouchPhase::Moved)
        latest->pixel = pixel;
    else
        events.push_back({phase, id, pixel});
}

void TouchDispatcher::queueKey(Key key)
{
    keys.push_back(key);
}

void TouchDispatcher::deliverQueued()
{
    // The queue is emptied first, so events queued by a callback wait for the next call.
    const std::vector<Event> due = std::exchange(events, {});
    for (auto next = due.begin(); next != due.end() && !director.isChangingScene();) {
        const TouchPhase phase = next->phase;
        std::vector<Touch> touches;
        // A group ends at another phase or a repeated finger: Moved 1, Moved 2, Ended 1 gives {1,
        // 2}, then {1}. The first event always fits, so the outer loop advances.
        for (; next != due.end() && next->phase == phase &&
               std::ranges::count(touches, next->id, &Touch::id) == 0;
             ++next)
            touches.push_back({next->id, director.toWindow(next->pixel)});
        deliver(phase, touches);
    }
    for (const Key key : std::exchange(keys, {}))
        deliverKey(key);
}

void TouchDispatcher::cancelAll()
{
    events.clear();
    keys.clear();
    // The fingers are copied out because deliver() erases them from the map.
    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers)
        touches.push_back({id, finger.location});
    deliver(TouchPhase::Cancelled, touches);
}

void TouchDispatcher::deliver(TouchPhase phase, const std::vector<Touch>& touches)
{
    struct Set {
        Ref<Layer> listener;
        std::vector<Touch> touches;
    };
    std::vector<Set> sets;

    for (const Touch& touch : touches) {
        // If the id is still known, this cancels its old receivers; otherwise the inner call finds
        // no finger and does nothing.
        if (phase == TouchPhase::Began) {
            // The host has lost this finger's end.
            deliver(TouchPhase::Cancelled, {touch});
            if (!isMuted(phase))
                fingers[touch.id] = findReceivers(touch);
        }
        const auto found = fingers.find(touch.id);
        // A muted end leaves the finger in the map, so that cancelAll() can still tell its
        // receivers.
        if (found == fingers.end() || isMuted(phase))
            continue;
        found->second.location = touch.location;
        // Works on a copy and erases the entry before any callback, since a callback that leads to
        // cancelAll() would invalidate the iterator.
        const Finger finger = found->second;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            fingers.erase(found);

        if (finger.claimer && finger.claimer->isOnStage())
            tellClaimer(*finger.claimer, phase, touch);
        for (const Ref<Layer>& listener : finger.listeners) {
            auto set =
                std::ranges::find_if(sets, [&](const Set& other) { return other.listener == listener; });
            (set == sets.end() ? sets.emplace_back(Set{listener}) : *set).touches.push_back(touch);
        }
    }

    for (const Set& set : sets)
        deliverSet(*set.listener, phase, set.touches);
}

void TouchDispatcher::deliverSet(Layer& listener, TouchPhase phase, const std::vector<Touch>& touches)
{
    if (!listener.isOnStage() || !listener.isTouchEnabled())
        return;
    // A claimer or an earlier listener may have asked for a change of scene after the sets were
    // gathered. An end then becomes a cancellation, because the finger has left the map and
    // cancelAll() can no longer reach it.
    if (!isMuted(phase))
        tellListener(listener, phase, touches);
    else if (phase == TouchPhase::Ended)
        listener.ccTouchesCancelled(touches);
}

TouchDispatcher::Finger TouchDispatcher::findReceivers(const Touch& touch)
{
    std::vector<Ref<Layer>> claimers;
    std::vector<Ref<Layer>> listeners;
    for (const Ref<Layer>& layer : layersOnStage(director)) {
        if (layer->claimPriority())
            claimers.insert(claimers.begin(), layer);
        if (layer->isTouchEnabled())
            listeners.push_back(layer);
    }

    // Lower priorities come first. Inserting at the front put later-drawn layers ahead, and the
    // stable sort keeps that among equals: A(-1), B(0), C(0) in drawing order are asked as A, C,
    // B.
    std::ranges::stable_sort(claimers, {}, [](const Ref<Layer>& layer) { return *layer->claimPriority(); });
    // Checked again because an earlier claimer's refusal may have changed the stage. The first to
    // accept takes the finger alone, without listeners.
    for (const Ref<Layer>& claimer : claimers)
        if (claimer->isOnStage() && claimer->claimPriority() && claimer->ccTouchBegan(touch))
            return {touch.location, claimer};
    return {touch.location, nullptr, std::move(listeners)};
}

void TouchDispatcher::deliverKey(Key key)
{
    for (const Ref<Layer>& layer : layersOnStage(director)) {
        if (director.isChangingScene() || !layer->isOnStage())
            continue;
        if (key == Key::Back)
            layer->onBackKey();
        else
            layer->onMenuKey();
    }
}

/// Once a change of scene has been asked for, layers hear of nothing but cancellations.
bool TouchDispatcher::isMuted(TouchPhase phase) const
{
    return director.isChangingScene() && phase != TouchPhase::Cancelled;
}

} // namespace engine
