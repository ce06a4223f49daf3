// Particles from a property list. They live in the system's own space, so they move and scale with it.
//
// Keys of the list; lengths are points, times seconds, angles degrees:
//   texture               a picture's path
//   duration              how long it emits; negative for ever
//   rate, burst           particles a second, and particles at the very start
//   life*                 of one particle
//   spreadX, spreadY      how far from the system's origin one may start
//   angle*, speed*        its launch; 0 is to the right and 90 is up
//   gravityX, gravityY    points a second squared
//   drag                  the share of its speed that it loses, per second
//   startSize*, endSize*  its width
//   rotation*, spin*      how it is turned at first, and how much more each second (clockwise)
//   startColor, endColor  "r,g,b" from 0 to 255; white if left out, and the end as the start
//   palette               an array of such colours; each particle takes one instead of the two above
//   fadeIn, fadeOut       the shares of its life over which it appears and disappears
//   opacity               from 0 to 1 in between; 1 if left out
//   additive              true adds its light to what is behind
// A key marked * has a twin ending in "Variance": each particle differs by up to that much either way.
#pragma once

#include "scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    static ParticleSystem* create(const std::string& path) { return make<ParticleSystem>(path); }
    /// Emits for `seconds` whatever the file says, and removes itself when its last particle is gone.
    static ParticleSystem* createBurst(const std::string& path, float seconds);
    explicit ParticleSystem(const std::string& path);
    ~ParticleSystem() override;

    /// The path of its property list.
    const std::string& name() const;
    void setDuration(float seconds);
    /// One colour from start to end, for particles born from now on.
    void setParticleColor(Color color);
    /// The particles that are alive live on.
    void stopEmitting() { setDuration(0); }
    int particleCount() const;

protected:
    void draw(const Canvas& canvas) const override;

private:
    void update(float seconds);

    struct Emitter;
    std::unique_ptr<Emitter> emitter;
    bool removesItself = false;
};

} // namespace engine
