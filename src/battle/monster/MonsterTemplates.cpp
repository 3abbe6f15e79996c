/*
 * Assembles monsters in code and registers one builder per icon while the program's static objects
 * are initialised. When a template is built, Build creates the root with its collider and monster
 * component, then the skeleton, centre point and blood bar as children, and stores pointers to
 * them in the monster. The bar's pieces come from Part, which takes its sprites from a cache
 * shared by all monsters and keyed by look and asset generation.
 */
#include "battle/monster/MonsterTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/monster/MonsterBase.h"
#include "battle/RoleLayers.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "battle/role/AnimationListener.h"
#include "data/config/PrefabPathConfig.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {

// A bar part: the dark groove or the pale fill its colour tints, kBarLength long, scaled from its
// left end; a flat coloured bar of that size while the pictures are missing.
std::shared_ptr<const platform::Sprite> MakeBarSprite(bool bottom, platform::Color color, const char* label) {
    // The bar's length in pixels, with any fraction cut off; at kBarLength 1.0 it equals
    // kPixelsPerUnit.
    const int width = static_cast<int>(MonsterTemplates::kBarLength * platform::Sprite::kPixelsPerUnit);
    auto picture = platform::Resources::LoadSprite(bottom ? "Texture/fx/BarBottom" : "Texture/fx/BarFill");
    auto s = std::make_shared<platform::Sprite>();
    // A picture is used only when it is real and exactly as wide as the bar, since another width
    // would draw a bar of the wrong length. It is copied so that setting the pivot below leaves
    // the loaded sprite untouched.
    if (picture && !picture->placeholder && picture->width == width) {
        *s = *picture;
    } else {
        s->width = width;
        s->height = 10;
        s->placeholder = true;
        s->color = color;
        s->label = label;
    }
    s->pivot = {0, 0.5f};  // fills scale from their left end
    return s;
}

// Made once per kind of part and shared by every monster (sprites are never changed once made),
// so a new monster reads no picture file; made again when the assets change.
std::shared_ptr<const platform::Sprite> BarSprite(bool bottom, platform::Color color, const char* label) {
    // The first four fields form the cache key. The label counts too: the two shield parts share a
    // colour but get separate entries, so one monster fills seven entries and the next adds none
    // while the generation stays the same.
    struct Made {
        bool bottom;
        platform::Color color;
        std::string label;
        uint64_t generation;
        std::shared_ptr<const platform::Sprite> sprite;
    };
    // Never deleted, so the cache stays usable whatever order static objects are destroyed in at
    // exit.
    static auto* made = new std::vector<Made>;
    const uint64_t generation = platform::Resources::SourceGeneration();
    for (const Made& m : *made)
        if (m.bottom == bottom && m.color == color && m.label == label && m.generation == generation) return m.sprite;
    // Only reached on a miss. Entries of an older generation can no longer match, so they are
    // dropped here; renderers still showing such a sprite keep it alive through their own
    // shared_ptr.
    std::erase_if(*made, [&](const Made& m) { return m.generation != generation; });
    made->push_back({bottom, color, label, generation, MakeBarSprite(bottom, color, label)});
    return made->back().sprite;
}

platform::Transform* Part(platform::Transform* parent, const char* name, platform::Color color, bool shown,
                          bool bottom = false) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = BarSprite(bottom, color, name);
    // A placeholder already carries the colour in the sprite itself. A real fill picture is pale
    // and gets its colour from the renderer, while the groove picture is drawn untinted.
    if (!r->sprite->placeholder) r->color = bottom ? platform::Color::White() : color;
    go->SetActive(shown);
    return go->GetTransform();
}

// Runs during static initialisation; the bool exists only to give the lambda a variable to
// initialise. Each builder captures its icon by copy because it runs later, after the loop is
// over.
const bool registered = [] {
    for (const std::string& icon : MonsterTemplates::Icons())
        platform::Templates::Register(std::string("Prefab/Monster/") + icon,
                                      [icon](platform::GameObject& root) { MonsterTemplates::Build(root, icon); });
    return true;
}();

}  // namespace

const std::vector<std::string>& MonsterTemplates::Icons() {
    // A function-local static is built on first call, so the registration above can use the list
    // during static initialisation without depending on the order of globals.
    static const std::vector<std::string> icons = {"Boar",        "GoblinSlinger", "Skeleton", "Werewolf",
                                                   "ShadowMage",  "IronBull",      "BoarKing", "BearKing",
                                                   "Necromancer", "SkeletonMinion"};
    return icons;
}

void MonsterTemplates::Build(platform::GameObject& root, const std::string& icon) {
    (void)registered;
    root.SetTag("Monster");
    root.SetLayer(RoleLayers::kMonster);
    // With radius 0.4 centred at height 0.6, the body covers heights 0.2 to 1.0 above the root's
    // origin.
    auto* body = root.AddComponent<platform::CircleCollider2D>();
    body->radius = kBodyRadius;
    body->offset = {0, kCenterY};
    // Only the component's class differs for the werewolf; everything below works through the
    // MonsterBase pointer.
    MonsterBase* m = icon == "Werewolf" ? root.AddComponent<Wolf>() : root.AddComponent<MonsterBase>();

    platform::GameObject* skeleton = platform::GameObject::Create("ske", root.GetTransform());
    auto* ske = skeleton->AddComponent<platform::SkeletonAnimation>();
    ske->SetSkeletonData("Skeleton/Monster/" + icon);
    auto* listener = skeleton->AddComponent<AnimationListener>();
    // The listener needs this reference before HookSkeleton is called, which returns without
    // hooking anything when it is empty.
    listener->skeAnim = ske;
    m->skeAnim = ske;
    m->animationListener = listener;

    platform::GameObject* centre = platform::GameObject::Create("centerPoint", root.GetTransform());
    centre->GetTransform()->SetLocalPosition({0, kCenterY, 0});
    m->centerPoint = centre;

    platform::GameObject* barObj = platform::GameObject::Create("bloodBelt", root.GetTransform());
    // The parts are drawn from their left ends, so the bar starts half its length to the left: at
    // length 1.0 it runs from x -0.5 to 0.5, centred over the monster.
    barObj->GetTransform()->SetLocalPosition({-kBarLength / 2, kBarY, 0});
    auto* bar = barObj->AddComponent<MonsterBloodBelt>();
    platform::Transform* t = barObj->GetTransform();
    // The groove and the four fills start hidden, each on its own object, so the bar component can
    // show and scale them separately.
    bar->bloodBottom = Part(t, "bloodBottom", {0.1f, 0.1f, 0.1f, 1}, false, true);
    bar->bloodBelt2 = Part(t, "bloodBelt2", {1, 1, 1, 1}, false);
    bar->bloodBelt1 = Part(t, "bloodBelt1", {0.85f, 0.1f, 0.1f, 1}, false);
    bar->bloodBeltHpShield = Part(t, "bloodBeltHpShield", {0.9f, 0.9f, 0.9f, 1}, false);
    bar->bloodBeltHpShieldOverFlow = Part(t, "bloodBeltHpShieldOverFlow", {0.9f, 0.9f, 0.9f, 1}, false);
    // The cast bar sits 0.15 below the blood bar, at height 1.35. Its two parts are active inside
    // a container that is switched off at the end, so activating the container alone reveals both.
    platform::GameObject* sing = platform::GameObject::Create("singBeltContainer", t);
    sing->GetTransform()->SetLocalPosition({0, -0.15f, 0});
    bar->singBeltContainer = sing;
    bar->singBeltBottom = Part(sing->GetTransform(), "singBeltBottom", {0.1f, 0.1f, 0.1f, 1}, true, true);
    bar->singBelt = Part(sing->GetTransform(), "singBelt", {0.95f, 0.8f, 0.2f, 1}, true);
    sing->SetActive(false);
    m->bloodBeltSprite = bar;
}

}  // namespace game
