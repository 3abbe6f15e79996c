#pragma once
// A stand-in for particle effects: squares thrown out from the node that fade over their life,
// each drawn as the system's sprite when it has one (tinted by the start colour), else flat.
// Play starts emitting (a burst at the start of each cycle, then a steady rate), Stop stops
// emitting while live particles finish, Emit throws out a number at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem() { SetWantsUpdate(true); }

    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 0.6f;
    float startSpeed = 2;
    float startSize = 0.12f;
    Color startColor = Color::White();
    float emissionRate = 20;  // per second
    int burstCount = 0;       // at the start of every cycle
    int maxParticles = 200;
    bool useUnscaledTime = false;
    // Drawn per particle at the particle's size; null draws flat squares.
    std::shared_ptr<const Sprite> sprite;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Advances by a time step (the frame does this itself).
    void Simulate(float dt);

protected:
    void Awake() override;
    // Plays on its first frame, so that code adding it can set it up first.
    void Start() override;
    void Update() override;

private:
    float Next();  // 0..1
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    uint32_t seed_ = 0x2545F491u;
};

// A stand-in for animation state machines: it remembers the state it was told to play and how
// often it was evaluated, and evaluates nothing while disabled.
class Animator : public Component {
public:
    Animator() { SetWantsUpdate(false); }
    float speed = 1;
    void Play(std::string state) {
        state_ = std::move(state);
        stateTime_ = 0;
    }
    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return stateTime_; }
    // Evaluates the animation once, advancing it by dt (Update(0) in engines of this kind).
    void Evaluate(float dt = 0) {
        if (!Enabled()) return;
        ++evaluations_;
        stateTime_ += dt * speed;
    }
    int Evaluations() const { return evaluations_; }

private:
    std::string state_;
    float stateTime_ = 0;
    int evaluations_ = 0;
};

}  // namespace platform
