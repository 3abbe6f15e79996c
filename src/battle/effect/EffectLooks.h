#pragma once
// Looks for the effect templates built in code (particle bursts of a tinted picture, a soft glow
// unless the look names another, and the shapes' pictures),
// and the restart a pooled copy needs: its particles played at every use, not
// only at the first activation.
#include <memory>
#include <string>

#include "foundation/ScratchList.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace game::effect_looks {

// Battle effects draw over the roles on the battle layer.
inline constexpr const char* kLayer = "Game";
inline constexpr int kOrder = 900;

struct Burst {
    platform::Color color;
    int burst = 12;          // thrown out at the start
    float rate = 0;          // per second after that
    bool loop = false;
    float lifetime = 0.5f;
    float speed = 1.5f;
    float size = 0.12f;
    const char* picture = "Texture/fx/SoftGlow";  // pale, tinted by the colour
};

inline platform::ParticleSystem* AddBurst(platform::GameObject& go, const Burst& b) {
    auto* ps = go.AddComponent<platform::ParticleSystem>();
    ps->playOnAwake = false;  // the effect plays it when it is placed
    ps->startColor = b.color;
    ps->burstCount = b.burst;
    ps->emissionRate = b.rate;
    ps->loop = b.loop;
    ps->startLifetime = b.lifetime;
    ps->startSpeed = b.speed;
    ps->startSize = b.size;
    ps->sprite = platform::Resources::LoadSprite(b.picture);
    ps->duration = 1;
    ps->sortingLayerName = kLayer;
    ps->sortingOrder = kOrder;
    return ps;
}

// The effect's shape: its picture Texture/fx/<name> (drawn in its colour, the colour's alpha
// applied here), or a flat coloured shape of w x h pixels (100 a world unit) without a label.
inline platform::SpriteRenderer* AddShape(platform::GameObject& go, const std::string& name, platform::Color color,
                                          int w, int h) {
    std::shared_ptr<const platform::Sprite> picture = platform::Resources::LoadSprite("Texture/fx/" + name);
    auto* r = go.AddComponent<platform::SpriteRenderer>();
    if (picture && !picture->placeholder) {
        r->sprite = std::move(picture);
        r->color = {1, 1, 1, color.a};
    } else {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->path = "Effect/" + name;
        sprite->width = w;
        sprite->height = h;
        sprite->placeholder = true;
        sprite->color = color;
        r->sprite = std::move(sprite);
    }
    r->sortingLayerName = kLayer;
    r->sortingOrder = kOrder - 1;
    return r;
}

// The copy is on its way out with its object (or with the role it sits under): giving it back to
// its pool now would only make the pool warn.
inline bool Gone(const platform::Component* c) {
    const platform::GameObject* go = c ? c->GetGameObject() : nullptr;
    return !go || go->IsDestroying() || c->IsDestroying();
}

// Every particle system of the copy starts again from nothing.
inline void ReplayParticles(platform::GameObject* go) {
    if (!go) return;
    ScratchList<platform::ParticleSystem*> systems;
    go->GetComponentsInChildren<platform::ParticleSystem>(*systems);
    for (platform::ParticleSystem* ps : systems) {
        ps->Stop();
        ps->Clear();
        ps->Play();
    }
}

}  // namespace game::effect_looks
