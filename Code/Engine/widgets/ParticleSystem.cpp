/*
 * Simulates particles on a frame timer and draws each as a quad of one shared picture. Each update
 * first emits what is due, then moves and ages the particles, then drops those whose life is over;
 * draw relies on that last step. Settings are looked up by key in the loaded property list
 * whenever they are used, while duration, colour and the particles themselves are state of the
 * emitter.
 */
#include "widgets/ParticleSystem.h"

#include "files/PropertyList.h"
#include "render/Canvas.h"
#include "render/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace engine {
namespace {

// Caps both the living particles and the ones owed.
constexpr std::size_t kMostParticles = 1000;

struct Particle {
    Point position;
    Point velocity;
    float life;
    float startSize;
    float endSize;
    float rotation;
    float spin;
    Color startColor;
    Color endColor;
    float age = 0;
};

// Missing, infinite and NaN values all give the fallback, so none of them reaches the simulation.
float finite(const Value& value, float fallback = 0)
{
    return value.isText() && std::isfinite(value.toFloat()) ? value.toFloat() : fallback;
}

Color toColor(const Value& value, Color fallback)
{
    Color color;
    // All three channels must parse, or the fallback is used whole. The blanks in the format allow
    // spaces before a comma.
    return std::sscanf(value.text().c_str(), "%hhu ,%hhu ,%hhu", &color.r, &color.g, &color.b) == 3
               ? color
               : fallback;
}

Color mix(Color from, Color to, float share)
{
    const auto channel = [share](int a, int b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

/// Rises from 0 to 1 over `span`.
float ramp(float position, float span)
{
    // A span of 0 gives 1 without dividing; a position of 0.1 in a span of 0.4 gives 0.25.
    return position < span ? position / span : 1;
}

} // namespace

// Duration and owed are initialised from settings, so settings must stay declared before them.
struct ParticleSystem::Emitter {
    explicit Emitter(const std::string& path) : path(path), settings(loadPropertyList(path))
    {
        if (settings["texture"].isText())
            frame = SpriteFrame::fromPicture(settings["texture"].text());
    }

    float spread(float width) { return width * std::uniform_real_distribution<float>(-1, 1)(chance); }

    // The value plus a random part of up to its variance either way: 50 with a variance of 10
    // lands between 40 and 60.
    float pick(const std::string& key, float fallback = 0)
    {
        return finite(settings[key], fallback) + spread(finite(settings[key + "Variance"]));
    }

    void emit()
    {
        Color startColor = toColor(settings["startColor"], kWhite);
        Color endColor = toColor(settings["endColor"], startColor);
        // A palette replaces both colours with one random entry; a colour set from code overrides
        // either choice further down.
        if (const Value::Array& palette = settings["palette"].array(); !palette.empty())
            startColor = endColor = toColor(palette[chance() % palette.size()], kWhite);

        const Point position{spread(finite(settings["spreadX"])), spread(finite(settings["spreadY"]))};
        // The transform turns clockwise, while the angle in the list counts from right towards up,
        // hence the minus.
        const Point direction = Transform::turnAndScale(-pick("angle"), 1, 1).xAxis;
        const float startSize = pick("startSize");
        // The end size falls back to the start size already picked, so a list without an end size
        // keeps each particle at its own width.
        particles.push_back({position, direction * pick("speed"), pick("life"), startSize,
                             pick("endSize", startSize), pick("rotation"), pick("spin"),
                             color.value_or(startColor), color.value_or(endColor)});
    }

    // A duration of 0 never emits, not even the burst, as elapsed starts at 0.
    bool isEmitting() const { return duration < 0 || elapsed < duration; }

    static inline unsigned nextSeed = 0;

    std::string path;
    Value settings;
    SpriteFrame frame;
    float duration = finite(settings["duration"]);
    std::optional<Color> color;
    std::vector<Particle> particles;
    float elapsed = 0;
    /// Particles that are due and not yet born.
    float owed = finite(settings["burst"]);
    /// Its own source, so that sparkle never changes what the game draws from the real one.
    std::mt19937 chance{++nextSeed};
};

ParticleSystem* ParticleSystem::createBurst(const std::string& path, float seconds)
{
    ParticleSystem* system = create(path);
    system->setDuration(seconds);
    system->removesItself = true;
    return system;
}

ParticleSystem::ParticleSystem(const std::string& path) : emitter(std::make_unique<Emitter>(path))
{
    schedule("update", kFrameSeconds, [this](float seconds) { update(seconds); });
}

// Defined here because the unique_ptr needs the complete Emitter to delete it.
ParticleSystem::~ParticleSystem() = default;

const std::string& ParticleSystem::name() const
{
    return emitter->path;
}

void ParticleSystem::setDuration(float seconds)
{
    emitter->duration = seconds;
}

void ParticleSystem::setParticleColor(Color color)
{
    emitter->color = color;
}

int ParticleSystem::particleCount() const
{
    return static_cast<int>(emitter->particles.size());
}

void ParticleSystem::update(float seconds)
{
    const Value& settings = emitter->settings;
    if (emitter->isEmitting()) {
        // Fractions carry over between updates: at a rate of 30 and steps of 1/60 second, 0.5 is
        // added each time and one particle is born every second update. The cap limits the backlog
        // that builds up while no more particles fit.
        emitter->owed = std::min<float>(emitter->owed + finite(settings["rate"]) * seconds, kMostParticles);
        for (; emitter->owed >= 1 && emitter->particles.size() < kMostParticles; --emitter->owed)
            emitter->emit();
        emitter->elapsed += seconds;
    }

    const Point gravity{finite(settings["gravityX"]), finite(settings["gravityY"])};
    // Exponential decay makes the loss over a second the same however it is cut into frames.
    const float keptSpeed = std::exp(-finite(settings["drag"]) * seconds);
    for (Particle& particle : emitter->particles) {
        particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Survivors have an age of at least 0 and below their life, so their life is positive and draw
    // can divide by it. Particles born with a life of 0 or less go here too, before they are ever
    // drawn.
    std::erase_if(emitter->particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Stays last, since leaving the parent may release the system and nothing may touch its
    // members afterwards.
    if (removesItself && !emitter->isEmitting() && emitter->particles.empty())
        removeFromParent();
}

void ParticleSystem::draw(const Canvas& canvas) const
{
    const SpriteFrame& frame = emitter->frame;
    if (!frame.texture)
        return;
    const Value& settings = emitter->settings;
    const float fadeIn = finite(settings["fadeIn"]);
    const float fadeOut = finite(settings["fadeOut"]);
    const float fullOpacity = std::clamp(finite(settings["opacity"], 1), 0.0f, 1.0f) * kOpaque;
    // Scaled to a width of 1, so a particle's width serves as the scale: a 64 by 32 picture
    // becomes 1 by 0.5, and 20 points wide makes it 10 high.
    const Size shape = frame.area.size / frame.area.size.width;

    Quad quad = ownQuad();
    quad.texture = frame.texture.get();
    quad.texturePoints = texturePointsOf(frame.area, *frame.texture);
    if (settings["additive"].text() == "true")
        quad.blend.destination = BlendFactor::One;

    for (const Particle& particle : emitter->particles) {
        const float share = particle.age / particle.life;
        // Variance can push a size below 0, which would turn the picture over instead of hiding
        // it.
        const float width = std::max(std::lerp(particle.startSize, particle.endSize, share), 0.0f);
        quad.color = mix(particle.startColor, particle.endColor, share);
        // With a fadeOut of 0.25, a particle at 0.9 of its life has 0.1 left and shows at 0.1 /
        // 0.25, or 40 percent, of the full opacity.
        quad.opacity =
            static_cast<std::uint8_t>(fullOpacity * ramp(share, fadeIn) * ramp(1 - share, fadeOut));
        Transform placing = Transform::turnAndScale(particle.rotation, width, width);
        placing.origin = particle.position;
        canvas.transformed(placing).draw(quad, {-shape.center(), shape});
    }
}

} // namespace engine
