/*
 * Throws particles out from the node's world position, moves them in straight lines and removes
 * them when their age reaches their lifetime. Play resets the cycle and fires the burst; Update
 * hands the frame's time step to Simulate, which moves the old particles before it emits, so new
 * ones first move on the next step. Stop only ends emission, and playing ends once no particle is
 * left.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

void ParticleSystem::Awake() {
    seed_ ^= static_cast<uint32_t>(InstanceId() * 2654435761u);
}

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

float ParticleSystem::Next() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits over 2^24 give 0 up to, but not including, 1.
    return (seed_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
    Vec3 origin = GetTransform()->Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float a = Next() * 2 * std::numbers::pi_v<float>;
        float s = startSpeed * (0.5f + 0.5f * Next());
        particles_.push_back({origin, {std::cos(a) * s, std::sin(a) * s, 0}, 0, startLifetime, startSize});
    }
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    if (emitting_) {
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            if (loop) {
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                if (burstCount > 0) Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
        if (emitting_) {
            // The fraction carries over: at 20 per second and steps of 0.03 s, 0.6 emits none,
            // then 1.2 emits one and leaves 0.2.
            emitDebt_ += emissionRate * dt;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= n;
            Emit(n);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform
