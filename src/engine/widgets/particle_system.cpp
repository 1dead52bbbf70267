/*
 * Simulates and draws short-lived copies of one picture. restart() sets the burst as a debt of
 * particles, update() moves the live ones, adds to the debt by the rate and pays it off through
 * emit(), and draw() derives size, angle and fade from each particle's share of its life.
 */
#include "engine/widgets/particle_system.h"

#include <algorithm>
#include <random>

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// A stream of its own, so that how things look never changes what the game draws by lot.
std::minstd_rand& dice() {
    // The default seed gives the same sequence in each run, shared by all systems.
    static std::minstd_rand generator;
    return generator;
}

// Evenly spread on both sides of the mean: around(10, 2) lies between 8 and 12.
float around(float mean, float spread) { return mean + spread * std::uniform_real_distribution(-1.F, 1.F)(dice()); }

Point heading(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

// Rises from 0 to 1 over the length, so ramp(0.1, 0.2) is 0.5. A length of 0 gives 1 without
// dividing.
float ramp(float share, float length) { return share < length ? share / length : 1; }

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), description_(ParticleDescription::load(file)) {
    if (!description_.picture.empty()) texture_ = textures().load(description_.picture);
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    age_ = 0;
    owed_ = description_.burst;
    emitting_ = true;
    ++starts_;
}

void ParticleSystem::update(Time time) {
    const float seconds = time.seconds();
    const Point pull = Point{description_.gravityX, description_.gravityY} * seconds;
    // The clamp stops a long frame from reversing the flight: drag 4 over 0.5 s would give -1, and
    // gives 0.
    const float kept = std::max(0.F, 1 - description_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Live particles go on after stop(), as this comes before the test of emitting_. Whatever
    // remains has a share of life below 1 when drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    age_ += seconds;
    owed_ += description_.rate * seconds;
    // The fraction stays owed: at a rate of 30 and 60 frames a second, 0.5 is added per frame, and
    // every second frame emits one.
    for (const Transform emitter = toScene(); owed_ >= 1; owed_ -= 1) emit(emitter);
    // With a rate of 0 the burst goes out in the first update and emission ends there.
    emitting_ = age_ < description_.duration && description_.rate > 0;
}

// Life is at least 0.01 s, so that draw() can divide by it.
void ParticleSystem::emit(const Transform& emitter) {
    const ParticleDescription& d = description_;
    particles_.push_back({.emitterAtBirth = emitter,
                          .position = {around(0, d.areaWidth / 2), around(0, d.areaHeight / 2)},
                          .velocity = heading(around(d.angle, d.angleSpread)) * around(d.speed, d.speedSpread),
                          .age = 0,
                          .life = std::max(around(d.life, d.lifeSpread), 0.01F),
                          .size = around(d.size, d.sizeSpread),
                          .rotation = around(0, d.rotationSpread),
                          .spin = around(d.spin, d.spinSpread),
                          .color = d.colors.empty() ? Color{} : d.colors[dice()() % d.colors.size()]});
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget, float opacity) const {
    if (!texture_ || texture_->size().width == 0) return;
    const ParticleDescription& d = description_;
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float degrees = d.alongFlight ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree
                                            : -particle.rotation;
        // The length is the scale per unit of texture width: size 32 with a picture 64 wide gives
        // 0.5.
        const Point across =
            heading(degrees) * (particle.size * std::lerp(1.F, d.endScale, share) / texture_->size().width);
        Transform placed{across, {-across.y, across.x}, {}};
        // Puts the middle of the picture, not its corner, on the particle's position.
        placed.origin = particle.position - placed.along(texture_->size().middle());

        const float fade = d.opacity * ramp(share, d.fadeIn) * ramp(1 - share, d.fadeOut);
        renderer.draw(*texture_, (grouped_ ? toTarget : particle.emitterAtBirth) * placed,
                      {particle.color, opacity * fade, d.additive ? Blend::Add : Blend::Over});
    }
}

}  // namespace engine
