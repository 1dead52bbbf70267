#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/widgets/particle_description.h"

namespace engine {

/// Emits from its creation on. Particles stay where they were emitted, unless the system is grouped.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Live particles finish.
    void stop() { emitting_ = false; }
    /// Begins afresh, without the live particles.
    void restart();
    bool emitting() const { return emitting_; }
    /// How often it has begun, its creation included. A burst may have ended by the time anybody looks.
    int starts() const { return starts_; }
    /// Grouped particles move with the emitter.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    const std::string& file() const { return file_; }

    void update(Time time) override;
    void draw(Renderer& renderer, const Transform& toTarget, float opacity) const override;

private:
    struct Particle {
        Transform emitterAtBirth;
        Point position, velocity;
        float age, life, size, rotation, spin;
        Color color;
    };

    void emit(const Transform& emitter);

    std::string file_;
    ParticleDescription description_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;  // particles that are due, with the fraction of the next
    bool emitting_ = false;
    bool grouped_ = false;
    int starts_ = 0;
};

}  // namespace engine
