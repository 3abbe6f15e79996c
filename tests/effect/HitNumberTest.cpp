// The effect facade's hits and numbers: which hit effect a hit shows and where, the damage
// number's text and kind, colours and scale on reuse, when pooled copies go back (and that a
// pause holds them), and the sparks a scene switch would strand.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HitEffectFixture.h"
#include "battle/effect/GameEffectBeHit.h"
#include "battle/effect/GameEffectJumpNum.h"
#include "data/config/PrefabPathConfig.h"
#include "foundation/GameEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game::test {

using platform::LogCapture;
using platform::LogLevel;
using platform::Vec3;

namespace {

// Allowed difference per axis. Positions are float sums such as 0.5 + 0.8, so exact equality would
// be too strict.
constexpr float kNear = 1e-4f;

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kNear) << what;
    EXPECT_NEAR(a.y, b.y, kNear) << what;
    EXPECT_NEAR(a.z, b.z, kNear) << what;
}

// Reads where the `fx` object is, not the transform of the component itself. Needs a copy that is
// out, as it does not check for null.
Vec3 SparksAt(GameEffectBeHitSparksBase* sparks) { return sparks->fx->GetTransform()->Position(); }

class HitNumberTest : public HitEffectFixture {};

}  // namespace

// --- which hit effect, and where -----------------------------------------------------------------

TEST_F(HitNumberTest, TheHitEffectIsChosenByKeyAndAttackerSide) {
    // Each case plays one hit twice and compares what came out of the pools, where it stands and
    // how often a warning was logged. Shown names the pool that must hand out copies; the other
    // pools must hand out none.
    enum class Shown { Sparks1, Sparks2, Own, Nothing };
    enum class Where { TargetCentre, AttackerCentre, AttackerFeet, TargetCentrePlusOffset };
    enum class Attacker { Alive, Dead, Gone };
    struct Case {
        const char* name;
        CampEnum attackerCamp;
        Attacker attacker;
        const char* key;
        Shown shown;
        Where where;
        int warnings;  // the missing-template warning, per hit
    };
    // The attacker stands at (-1, 0.5) with its centre at (-1, 1.3), the target at (2, -0.5) with
    // its centre at (2, 0.3). A found template or "Def" plays at the target; an unknown key falls
    // back to sparks 1 at the attacker, so it needs an attacker that still exists. "none" shows
    // nothing and logs no warning. In the Nothing rows `where` is only a filler and is not read.
    const Case cases[] = {
        {"hero side, Def", CampEnum::Justice, Attacker::Alive, "Def", Shown::Sparks2, Where::TargetCentre, 0},
        {"monster, Def", CampEnum::Evil, Attacker::Alive, "Def", Shown::Sparks1, Where::TargetCentre, 0},
        // Damage over time can land after its source is gone: the target's enemy hit it.
        {"gone attacker on a monster, Def", CampEnum::Justice, Attacker::Gone, "Def", Shown::Sparks2, Where::TargetCentre, 0},
        {"no template, live attacker", CampEnum::Justice, Attacker::Alive, "NoSuchHit", Shown::Sparks1, Where::AttackerCentre, 1},
        {"no template, dead attacker", CampEnum::Evil, Attacker::Dead, "NoSuchHit", Shown::Sparks1, Where::AttackerFeet, 1},
        {"no template, gone attacker", CampEnum::Evil, Attacker::Gone, "NoSuchHit", Shown::Nothing, Where::TargetCentre, 0},
        {"the later hits of a multi-hit", CampEnum::Evil, Attacker::Alive, "none", Shown::Nothing, Where::TargetCentre, 0},
        {"the hero's own effect", CampEnum::Justice, Attacker::Alive, "HeroSlash", Shown::Own, Where::TargetCentrePlusOffset, 0},
    };
    // Set on the hit in every case, though only the keyed effect adds it: HeroSlash lands at (2.1,
    // 0.1). The sparks rows thereby also prove that sparks ignore the offset.
    const Vec3 offset{0.1f, -0.2f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The target is put in the opposite camp, which is what lets the facade work out the side
        // of an attacker that is gone.
        const CampEnum targetCamp = c.attackerCamp == CampEnum::Justice ? CampEnum::Evil : CampEnum::Justice;
        RoleBase* attacker = Role("attacker", c.attackerCamp, {-1, 0.5f, 0});
        RoleBase* target = Role("target", targetCamp, {2, -0.5f, 0});
        // Taken before the attacker may be destroyed, and needed below for the fallback positions.
        const Vec3 attackerCentre = Center(attacker), attackerFeet = attacker->GetTransform()->Position();
        // A dead attacker still has its object and position; only its health is zero. That
        // separates this case from Gone, where the object itself is destroyed.
        if (c.attacker == Attacker::Dead) Store(attacker).curHp = 0;
        HitData hit = Hit(attacker, target, c.key);
        hit.hitEffectOffset = offset;
        // The hit was built while the attacker still existed, as for damage over time that lands
        // late. The step gives the destroy a frame to take effect before the hit is played.
        if (c.attacker == Attacker::Gone) {
            platform::Destroy(attacker->GetGameObject());
            host.Step();
        }
        // Counts are compared as differences, so the checks below speak only of this case's two
        // plays.
        const int before1 = Out<GameEffectBeHit1>(), before2 = Out<GameEffectBeHit2>();
        const int beforeOwn = Out(KeyPool("HeroSlash"));
        // Two plays without time between them: both copies are out together, hence the 2 in the
        // counts, and a missing template must warn both times.
        for (int i = 0; i < 2; ++i) facade->PlayBeHitEffect(hit);

        const int sparks1 = Out<GameEffectBeHit1>() - before1, sparks2 = Out<GameEffectBeHit2>() - before2;
        const int own = Out(KeyPool("HeroSlash")) - beforeOwn;
        EXPECT_EQ(sparks1, c.shown == Shown::Sparks1 ? 2 : 0);
        EXPECT_EQ(sparks2, c.shown == Shown::Sparks2 ? 2 : 0);
        EXPECT_EQ(own, c.shown == Shown::Own ? 2 : 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, "try create pool error, load prefab fail, key: NoSuchHit, path: "
                                               "Prefab/GameEffect/BeHitEffect/NoSuchHit"),
                  2 * c.warnings)
            << "warned at every hit";
        // A null pool left behind in the dictionary would change the next hit with this key, so a
        // failed load must leave no entry. This is checked after every case, not just those with
        // the unknown key.
        EXPECT_EQ(KeyPool("NoSuchHit"), nullptr) << "no pool kept for a key without a template";

        // Both plays use the same hit, so looking at the copy handed out last is enough for the
        // position.
        Vec3 at{};
        if (c.shown == Shown::Sparks1) at = SparksAt(Last<GameEffectBeHit1>());
        if (c.shown == Shown::Sparks2) at = SparksAt(Last<GameEffectBeHit2>());
        if (c.shown == Shown::Own) {
            // The keyed effects are pooled by their string key and not by component type, so the
            // copy is looked up through KeyPool.
            auto* effect = Last<GameEffectBeHitAnim>(KeyPool("HeroSlash"));
            ASSERT_TRUE(effect);
            EXPECT_EQ(effect->key, "HeroSlash");
            EXPECT_EQ(effect->GetTransform()->Parent(), facade->GetTransform()) << "stays where it was put";
            // The two copies are out at the same time, so the last one has been played once, and
            // the count belongs to that single placement. No frame has run since, so the
            // evaluation came from the play itself.
            EXPECT_EQ(effect->GetGameObject()->GetComponent<platform::Animator>()->Evaluations(), 1)
                << "evaluated once when placed";
            at = effect->GetTransform()->Position();
        }
        // Without this guard the Nothing rows would compare the zero default of `at` with a
        // position nobody played at.
        if (c.shown != Shown::Nothing) {
            switch (c.where) {
                case Where::TargetCentre: ExpectNear(at, Center(target), "at the target's centre"); break;
                case Where::AttackerCentre: ExpectNear(at, attackerCentre, "at the attacker's centre"); break;
                case Where::AttackerFeet: ExpectNear(at, attackerFeet, "at the dead attacker's own position"); break;
                case Where::TargetCentrePlusOffset: ExpectNear(at, Center(target) + offset, "centre plus offset"); break;
            }
        }
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
        // Longer than the 0.5 s of the sparks and the 0.2 s of the slash, so the next case starts
        // with no copies out.
        Seconds(1.2);  // everything played goes back before the next case
        platform::Destroy(target->GetGameObject());
        // A gone attacker was destroyed above and its pointer must not be used again.
        if (c.attacker != Attacker::Gone) platform::Destroy(attacker->GetGameObject());
        host.Step();
    }
}

// The built-in sparks' template also lives in the hit-effect folder; naming it as a skill's hit
// effect finds no hit-effect play, and its copy must not stay out of the pool.
TEST_F(HitNumberTest, AKeyedTemplateWithoutAHitEffectPlayGivesItsCopyBack) {
    // The key "BeHit1" gets a pool of its own by string, apart from the type pool that
    // PlayBeHit1Effect uses.
    LogCapture log;
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {1, 0, 0});
    facade->PlayBeHitEffect(Hit(hero, monster, "BeHit1"));
    facade->PlayBeHitEffect(Hit(hero, monster, "BeHit1"));
    GameObjectPool* pool = KeyPool("BeHit1");
    ASSERT_TRUE(pool);
    // No time has passed since the plays, so the copies went back within the call itself and not
    // through a timed release.
    EXPECT_EQ(Out(pool), 0);
    EXPECT_EQ(pool->Size(), 1) << "the one copy made ahead, reused";
    EXPECT_EQ(log.Count(LogLevel::Warning, "hit effect template without a hit-effect play, key: BeHit1"), 2);
}

// --- the number of a hit ------------------------------------------------------------------------

TEST_F(HitNumberTest, TheDamageNumberTextAndKind) {
    // The order matters: a Kind is used as an index into `outs` below, so both lists have to stay
    // in step.
    enum class Kind { Normal, Crit, Suppress, BeSuppress };
    struct Case {
        float finalDamage;
        bool crit;
        float suppress;
        // Shield before and after the hit. A drop, such as 10 to 6, replaces the amount with the
        // absorbed text even though finalDamage is 6; 0 and 0 stands for no shield.
        float beforeShield, afterShield;
        bool dodge;
        Kind kind;
        const char* text;
    };
    // Halves round to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.4 gives 0 without a
    // minus sign. Seven digits are printed in full, while 12345678 needs eight and turns into the
    // exponent form with seven significant digits. For the kind, a crit wins over a suppress
    // factor of 1.5, and 1.000001 still counts as 1. An absorbed hit keeps its crit kind. A dodge
    // beats everything: the last row has a crit, a factor and a used shield, yet shows a normal
    // "miss".
    const Case cases[] = {
        {2.5f, false, 1, 0, 0, false, Kind::Normal, "2"},
        {3.5f, false, 1, 0, 0, false, Kind::Normal, "4"},
        {-2.5f, false, 1, 0, 0, false, Kind::Normal, "-2"},
        {-0.4f, false, 1, 0, 0, false, Kind::Normal, "0"},
        {12.7f, false, 1, 0, 0, false, Kind::Normal, "13"},
        {9999999, false, 1, 0, 0, false, Kind::Normal, "9999999"},
        {12345678, false, 1, 0, 0, false, Kind::Normal, "1.234568E+07"},
        {40, true, 1.5f, 0, 0, false, Kind::Crit, "40"},
        {40, false, 1.000001f, 0, 0, false, Kind::Normal, "40"},
        {40, false, 1.2f, 0, 0, false, Kind::Suppress, "40"},
        {40, false, 0.8f, 0, 0, false, Kind::BeSuppress, "40"},
        {6, false, 1, 10, 6, false, Kind::Normal, "吸收"},
        {0, true, 1, 10, 0, false, Kind::Crit, "吸收"},
        {40, true, 1.5f, 50, 10, true, Kind::Normal, "miss"},
    };
    // The monster stands at y -1, so a number that starts 1 above it is expected at (3, 0, 0). Its
    // centre would be at y -0.2, so the check tells the two apart.
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {3, -1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HitData hit = Hit(hero, monster);
        hit.finalDamage = c.finalDamage;
        hit.isCrit = c.crit;
        hit.suppressValue = c.suppress;
        hit.damageBeforeConsumeWithShield = c.beforeShield;
        hit.damageAfterConsumeWithShield = c.afterShield;
        hit.isBeDodge = c.dodge;
        facade->PlayDamageNumJumpEffect(hit);

        GameEffectJumpDamageNumBase* shown = nullptr;
        // Same order as Kind: Normal, Crit, Suppress, BeSuppress.
        const int outs[] = {Out<GameEffectJumpNormalDamgeNum>(), Out<GameEffectJumpCritDamageNum>(),
                            Out<GameEffectJumpSuppressDamageNum>(), Out<GameEffectJumpBeSuppressDamageNum>()};
        // Checks all four pools, so a hit that showed two numbers at once would fail as well as
        // one that showed the wrong kind.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(outs[k], k == static_cast<int>(c.kind) ? 1 : 0) << "kind " << k;
        switch (c.kind) {
            case Kind::Normal: shown = Last<GameEffectJumpNormalDamgeNum>(); break;
            case Kind::Crit: shown = Last<GameEffectJumpCritDamageNum>(); break;
            case Kind::Suppress: shown = Last<GameEffectJumpSuppressDamageNum>(); break;
            case Kind::BeSuppress: shown = Last<GameEffectJumpBeSuppressDamageNum>(); break;
        }
        ASSERT_TRUE(shown && shown->numberText);
        EXPECT_EQ(shown->numberText->text, c.text);
        // Read before any frame runs, so this is the start of the jump and not a point on its way.
        ExpectNear(shown->GetTransform()->Position(), {3, 0, 0}, "1 above the target's own position");
        // The jump takes 0.4 s. Without this wait the number would still be out and the next case
        // would count two.
        Seconds(0.5);
    }
}

// Flipped, the number ends 0.5 to 1 to the right of the target; not flipped, 0.5 to 1 to the left.
// The distance may vary within that range, so only its bounds are checked.
TEST_F(HitNumberTest, TheNumberJumpsToTheTargetsFacingSideAndRisesOne) {
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {4, 1, 0});
    // Alternating the side on a copy that is reused shows that neither the last direction nor the
    // last end scale carries over into the next play.
    for (bool flip : {true, false, true, false, true, false}) {
        monster->isFlipX = flip;
        HitData hit = Hit(hero, monster);
        hit.finalDamage = 10;
        facade->PlayDamageNumJumpEffect(hit);
        auto* number = Last<GameEffectJumpNormalDamgeNum>();
        ASSERT_TRUE(number);
        // The z scale starts at 0 and not 0.4; the end check below wants all three axes at 1.
        ExpectNear(number->GetTransform()->LocalScale(), {0.4f, 0.4f, 0}, "starts small");
        Seconds(0.5);
        ASSERT_EQ(Out<GameEffectJumpNormalDamgeNum>(), 0) << "back after its jump";
        // The copy is back in its pool but not destroyed, so its transform still holds the end of
        // the jump until the next play.
        const Vec3 end = number->GetTransform()->Position();
        const float side = end.x - 4;
        if (flip) {
            EXPECT_GE(side, 0.5f);
            EXPECT_LE(side, 1.0f);
        } else {
            EXPECT_GE(side, -1.0f);
            EXPECT_LE(side, -0.5f);
        }
        // Target at y 1, start at 2, end at 3.
        EXPECT_NEAR(end.y, 1 + 1 + 1, kNear) << "starts 1 above the target and rises 1";
        ExpectNear(number->GetTransform()->LocalScale(), {1, 1, 1}, "grew to 1.3 and settled at 1");
    }
}

// The critical number only grows to 0.8.
TEST_F(HitNumberTest, TheCriticalNumberGrowsToPointEightAndStays) {
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {1, 0, 0});
    HitData hit = Hit(hero, monster);
    hit.isCrit = true;
    facade->PlayDamageNumJumpEffect(hit);
    auto* crit = Last<GameEffectJumpCritDamageNum>();
    ASSERT_TRUE(crit);
    // Past the 0.12 s of growth but before the release at 0.4 s, so the copy is still out and the
    // scale has had time to change again if anything moved it.
    Seconds(0.3);
    ExpectNear(crit->GetTransform()->LocalScale(), {0.8f, 0.8f, 0.8f}, "after 0.12 s");
}

// Heals cut where damage rounds: 12.7 shows as "+12" here, but as "13" on a damage number. The
// test goes in through Treat, so it also covers the way from the role to the facade.
TEST_F(HitNumberTest, AHealShowsTheAmountCutTowardsZeroAndRises) {
    RoleBase* hero = Role("hero", CampEnum::Justice, {1, 2, 0});
    hero->Treat(12.7f, false);
    auto* heal = Last<GameEffectTreatNum>();
    ASSERT_TRUE(heal && heal->numberText);
    EXPECT_EQ(heal->numberText->text, "+12");
    ExpectNear(heal->GetTransform()->Position(), {1, 2.5f, 0}, "half a unit above the role");
    // The rise takes 0.5 s. From the role at y 2 the number starts at 2.5 and ends at 3.5, which
    // can still be read once the copy is back in its pool.
    Seconds(0.6);
    EXPECT_EQ(Out<GameEffectTreatNum>(), 0);
    ExpectNear(heal->GetTransform()->Position(), {1, 3.5f, 0}, "rose by 1");
}

// A copy that faded out shows at its template's full colour when it is reused.
TEST_F(HitNumberTest, AReusedNumberStartsFromItsTemplateColours) {
    // `path` is the template to compare with, `play` shows one number through the facade, and
    // `last` finds the copy it used.
    struct Case {
        const char* path;
        std::function<void()> play;
        std::function<GameEffectBase*()> last;
    };
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {1, 0, 0});
    // Makes a play function for one kind of damage number. The inner lambda copies `crit` and
    // `suppress`, since it runs long after this call has returned and references to them would
    // dangle.
    auto number = [&](bool crit, float suppress) {
        return [=, this] {
            HitData hit = Hit(hero, monster);
            hit.isCrit = crit;
            hit.suppressValue = suppress;
            facade->PlayDamageNumJumpEffect(hit);
        };
    };
    // Crit picks the critical number, a factor of 2 the Suppress one and 0.5 the BeSuppress one.
    // The heal number has no HitData and is played directly.
    const Case cases[] = {
        {"Prefab/GameEffect/JumpNormalDamgeNum", number(false, 1), [this] { return Last<GameEffectJumpNormalDamgeNum>(); }},
        {"Prefab/GameEffect/JumpCritDamgeNum", number(true, 1), [this] { return Last<GameEffectJumpCritDamageNum>(); }},
        {"Prefab/GameEffect/JumpSuppressDamageNum", number(false, 2),
         [this] { return Last<GameEffectJumpSuppressDamageNum>(); }},
        {"Prefab/GameEffect/JumpBeSuppressDamageNum", number(false, 0.5f),
         [this] { return Last<GameEffectJumpBeSuppressDamageNum>(); }},
        {"Prefab/GameEffect/FadeOutTreatNum", [&] { facade->PlayTreatNumEffect({0, 0, 0}, 5); },
         [this] { return Last<GameEffectTreatNum>(); }},
    };
    // Passing true also takes in inactive children, so parts that are switched off count too.
    // Texts come first, then sprites, so two lists from the same template match entry by entry.
    auto colours = [](GameEffectBase* e) {
        std::vector<platform::Color> c;
        for (auto* text : e->GetGameObject()->GetComponentsInChildren<platform::TextMesh>(true)) c.push_back(text->color);
        for (auto* sprite : e->GetGameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true)) c.push_back(sprite->color);
        return c;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Made straight from the template and not from the pool, so no tween has touched its
        // colours. It is destroyed before the first play and cannot be mistaken for a pooled copy.
        platform::GameObject* fresh = platform::Templates::Instantiate(c.path);
        ASSERT_TRUE(fresh);
        const auto templateColours = colours(fresh->GetComponent<GameEffectBase>());
        platform::Destroy(fresh);
        // With an empty list the fade loop and the comparison below would pass without testing
        // anything.
        ASSERT_FALSE(templateColours.empty());

        c.play();
        GameEffectBase* first = c.last();
        ASSERT_TRUE(first);
        // Covers both the 0.4 s jump and the 0.5 s rise, so the fade has reached its end in every
        // case.
        Seconds(0.7);
        for (const platform::Color& col : colours(first)) EXPECT_NEAR(col.a, 0, 1e-3f) << "faded out";
        c.play();
        // Without this the colour check could pass on a second, untouched copy and prove nothing
        // about reuse.
        EXPECT_EQ(c.last(), first) << "the same copy again";
        // Compared exactly and before any frame runs: the play itself has to put the full colours
        // back, not a later step of the tween.
        EXPECT_EQ(colours(first), templateColours);
        Seconds(0.7);
    }
}

// --- when copies go back ------------------------------------------------------------------------

// The sparks and the hit's own effect end on scaled time, so a pause holds them; the numbers'
// tweens run on unscaled time and end on time under a pause.
TEST_F(HitNumberTest, PooledCopiesGoBackAfterTheirTimeAndAPauseHoldsOnlyTheEffects) {
    // Two roles of opposite camps serve the keyed effects, which need a full hit; the other plays
    // take just a position.
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {1, 0, 0});
    struct Case {
        const char* name;
        float seconds;
        std::function<void()> play;
        // A function and not a pointer, because the pool may not exist before the first play.
        std::function<GameObjectPool*()> pool;
        // Chooses the branch below: true for tweens on unscaled time, false for releases that wait
        // on scaled time.
        bool numberTween = false;
    };
    const Case cases[] = {
        {"sparks 1", 0.5f, [&] { facade->PlayBeHit1Effect({0, 0, 0}); }, [this] { return Pool<GameEffectBeHit1>(); }},
        {"sparks 2", 0.5f, [&] { facade->PlayBeHit2Effect({0, 0, 0}); }, [this] { return Pool<GameEffectBeHit2>(); }},
        {"sharp sparks", 1, [&] { facade->PlayBeHitSharpEffect({0, 0, 0}); }, [this] { return Pool<BeHitSharpEffect>(); }},
        {"the hero's slash (its template's 0.2 s)", 0.2f, [&] { facade->PlayBeHitEffect(Hit(hero, monster, "HeroSlash")); },
         [this] { return KeyPool("HeroSlash"); }},
        {"a monster's claw (0.25 s)", 0.25f, [&] { facade->PlayBeHitEffect(Hit(monster, hero, "MonsterClaw")); },
         [this] { return KeyPool("MonsterClaw"); }},
        {"the normal number's jump", 0.4f, [&] { facade->PlayNormalJumpDamageNumEffect({0, 0, 0}, true, "1"); },
         [this] { return Pool<GameEffectJumpNormalDamgeNum>(); }, true},
        {"the critical number's jump", 0.4f, [&] { facade->PlayCritJumpDamageNumEffect({0, 0, 0}, true, "1"); },
         [this] { return Pool<GameEffectJumpCritDamageNum>(); }, true},
        {"the arrow number's jump", 0.4f, [&] { facade->PlaySuppressJumpDamageNumEffect({0, 0, 0}, false, "1"); },
         [this] { return Pool<GameEffectJumpSuppressDamageNum>(); }, true},
        {"the heal number's rise", 0.5f, [&] { facade->PlayTreatNumEffect({0, 0, 0}, 3); },
         [this] { return Pool<GameEffectTreatNum>(); }, true},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round runs on the copy from the first, so a release time that only worked on
        // a fresh copy would show up here.
        for (int round = 0; round < 2; ++round) {
            c.play();
            ASSERT_TRUE(c.pool());
            EXPECT_EQ(Out(c.pool()), 1);
            if (c.numberTween) {
                // Paused from its start: back 0.4 s / 0.5 s after it started all the same.
                platform::Time::SetTimeScale(0);
                // For a 0.4 s jump this looks at 0.35 s and again at 0.45 s, all with the time
                // scale at 0. The first look rules out a number that is dropped as soon as the
                // pause begins.
                Seconds(c.seconds - 0.05);
                EXPECT_EQ(Out(c.pool()), 1) << "still out before its time";
                Seconds(0.1);
                EXPECT_EQ(Out(c.pool()), 0) << "back after its time, paused";
                // Has to be set back before `continue`, or the next round would start paused.
                platform::Time::SetTimeScale(1);
                continue;
            }
            // Stops 0.1 s short of the end: sparks of 0.5 s have run 0.4 s, the slash of 0.2 s has
            // run 0.1 s. The 2 s of pause are longer than any of these effects, so a release on
            // unscaled time would be caught.
            Seconds(c.seconds - 0.1);
            platform::Time::SetTimeScale(0);
            Seconds(2);
            platform::Time::SetTimeScale(1);
            EXPECT_EQ(Out(c.pool()), 1) << "held through the pause";
            // The remaining 0.1 s plus a margin of 0.05 s.
            Seconds(0.15);
            EXPECT_EQ(Out(c.pool()), 0) << "back after its time";
        }
        // The key pools made one copy ahead; the type pools made theirs at the first play.
        EXPECT_EQ(c.pool()->Size(), 1) << "the second play reused the copy";
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

// The hit's own effect takes its x sign from the target's camp at every play, so a reused copy
// on a monster does not turn round each time.
TEST_F(HitNumberTest, TheOwnEffectsSideComesFromTheTargetsCampAtEveryReuse) {
    // The x sign is -1 when the target is the monster and 1 when it is the hero.
    RoleBase* hero = Role("hero", CampEnum::Justice, {0, 0, 0});
    RoleBase* monster = Role("monster", CampEnum::Evil, {1, 0, 0});
    struct Step {
        RoleBase* from;
        RoleBase* target;
        float sign;
    };
    // The three equal steps in a row would give -1, 1, -1 if a play negated the scale it found.
    // The swap and the way back then show that the sign follows the target. All steps use the
    // HeroSlash key, so they share one pool.
    const Step steps[] = {{hero, monster, -1}, {hero, monster, -1}, {hero, monster, -1},
                          {monster, hero, 1},  {monster, hero, 1},  {hero, monster, -1}};
    platform::GameObject* copy = nullptr;
    for (const Step& s : steps) {
        facade->PlayBeHitEffect(Hit(s.from, s.target, "HeroSlash"));
        auto* effect = Last<GameEffectBeHitAnim>(KeyPool("HeroSlash"));
        ASSERT_TRUE(effect);
        // Remembers the copy of the first step; each later step has to get the same one, or the
        // test would not cover reuse.
        if (!copy) copy = effect->GetGameObject();
        EXPECT_EQ(effect->GetGameObject(), copy) << "one copy, reused";
        ExpectNear(effect->GetTransform()->LocalScale(), {s.sign, 1, 1}, "sign from the camp");
        // The slash lasts 0.2 s, so the copy is back before the next step asks for one.
        Seconds(0.3);
    }
}

// --- the warm-up and the scene switch -----------------------------------------------------------

TEST_F(HitNumberTest, TheWarmUpBuildsTheFirstNumberAwayFromTheRoadAndTakesTheCamera) {
    // The camera has to exist before InitInGameScene, which stores it in mainCamera.
    platform::Camera* camera = platform::Camera::CreateMain();
    // No pool for the normal number yet, so the copy found below was built by the warm-up.
    EXPECT_EQ(Pool<GameEffectJumpNormalDamgeNum>(), nullptr);
    facade->InitInGameScene();
    EXPECT_EQ(facade->mainCamera.Get(), camera);
    auto* number = Last<GameEffectJumpNormalDamgeNum>();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->numberText->text, "10");
    ExpectNear(number->GetTransform()->Position(), {10, 11, 10}, "off the road");
    Seconds(0.5);
    // The warm-up number ends like any other and leaves one copy ready in the pool for the first
    // real hit.
    EXPECT_EQ(Out<GameEffectJumpNormalDamgeNum>(), 0);
    EXPECT_EQ(Pool<GameEffectJumpNormalDamgeNum>()->Size(), 1);
}

// A switch cancels the time manager's waits, the sparks' release among them. Once it is done the
// stranded sparks are back; sparks played during the switch are taken back too, and their old
// release does not free the copy's next play. A copy destroyed while out is simply gone.
TEST_F(HitNumberTest, SparksStrandedByASceneSwitchGoBackWhenItIsDone) {
    // The static makes the registration run once per process, even if the test is repeated.
    static const bool scenes = [] {
        platform::SceneRegistry::Register("HitNumberTest.Battle", [] {});
        platform::SceneRegistry::Register("HitNumberTest.Home", [] {});
        return true;
    }();
    (void)scenes;
    LogCapture log;
    ASSERT_TRUE(host.LoadScene("HitNumberTest.Battle"));
    // Four sparks go out: two of kind 1 and one each of kind 2 and sharp. The second of kind 1, at
    // x 4, is the one destroyed below, which leaves three to be stranded.
    facade->PlayBeHit1Effect({1, 0, 0});
    facade->PlayBeHit2Effect({2, 0, 0});
    facade->PlayBeHitSharpEffect({3, 0, 0});
    facade->PlayBeHit1Effect({4, 0, 0});
    // Fetched right after its play, while it is still the last entry in the used list.
    platform::GameObject* doomed = Last<GameEffectBeHit1>()->GetGameObject();
    host.Step();

    // The switch's own order: the scene load asked for and the waits stopped in one frame.
    platform::SceneManager::LoadScene("HitNumberTest.Home");
    // Drops the pending releases of all four sparks. From here on time alone does not bring them
    // back.
    TimeMgr::instance->StopAllDelay();
    platform::Destroy(doomed);
    host.Step();
    // The new scene is active, but SceneSwitch has not been raised; the test does that itself
    // further down. Until then the stranded copies stay out.
    ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "HitNumberTest.Home");
    // A spark of the new scene, played before the switch reports it is done.
    facade->PlayBeHit2Effect({5, 0, 0});
    // Longer than the 1 s of the sharp sparks, so any release that had survived the stop would
    // have run by now.
    Seconds(1.5);
    EXPECT_EQ(Out<GameEffectBeHit1>() + Out<GameEffectBeHit2>() + Out<BeHitSharpEffect>(), 3)
        << "the stranded ones (the one spark played after the stop went back by itself)";

    facade->PlayBeHit2Effect({6, 0, 0});
    platform::GameObject* late = Last<GameEffectBeHit2>()->GetGameObject();
    // The late spark has run 0.2 s of its 0.5 s when the switch is reported, so its own release is
    // still waiting when the copy is taken back.
    Seconds(0.2);
    // Stands for the end of the switch. It takes back the three stranded copies and the late
    // spark, so the sum falls from 4 to 0.
    GameEvent::SceneSwitch.Invoke(SceneEnum::Game);
    EXPECT_EQ(Out<GameEffectBeHit1>() + Out<GameEffectBeHit2>() + Out<BeHitSharpEffect>(), 0);
    // Two copies of kind 1 were made and one was destroyed while out.
    EXPECT_EQ(Pool<GameEffectBeHit1>()->Size(), 1) << "the destroyed copy left the pool";

    // The late spark's copy comes out again; its old release (due 0.3 s from now) must not end this play.
    facade->PlayBeHit2Effect({7, 0, 0});
    // The rest of the test depends on this: only the same copy can be hit by the old release.
    EXPECT_EQ(Last<GameEffectBeHit2>()->GetGameObject(), late);
    // At 0.4 s the old release, due at 0.3 s, has passed, while the new one at 0.5 s has not. The
    // next 0.2 s then take the play past its own end.
    Seconds(0.4);
    EXPECT_EQ(Out<GameEffectBeHit2>(), 1) << "still playing after the old release was due";
    Seconds(0.2);
    EXPECT_EQ(Out<GameEffectBeHit2>(), 0);
    // The message would mean that a release tried to give back a copy that was no longer out, such
    // as the late spark or the destroyed one.
    EXPECT_EQ(log.Count(LogLevel::Warning, "obj not in list!"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

}  // namespace game::test
