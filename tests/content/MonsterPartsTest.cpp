// The monsters' skeletons as figures in parts: every template draws a few parts from its atlas,
// and every animation its states and skills play moves those parts against each other, the legs
// in a walk, a limb or the head on every blow, closing its loops where the game loops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/SkillConfigMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/skeleton/SkeletonData.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Checks that the monster skeletons carry what the game's configuration asks of them. Ids come
// from the file names in the config directories, the config managers turn them into models, and
// from models, monsters and skills comes a set of animation names per model. The two tests then
// load each skeleton and either look at its slots and atlas or sample its keyframes. Slot angles
// are read through one sampling helper, so "against the body" and "leg against leg" are
// differences of the same kind of value.
std::vector<int> ModelIds() {
    std::vector<int> ids;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_ASSETS_DIR) / "Config/monster_model_config")) {
        std::string stem = e.path().stem().string();
        int id = 0;
        // from_chars stops at the first character that is not a digit, so p must reach the end:
        // "12" is taken, "12_old" is not.
        auto [p, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        if (e.path().extension() == ".json" && ec == std::errc{} && p == stem.data() + stem.size()) ids.push_back(id);
    }
    // Directory order is unspecified; sorting keeps the order of the checks, and which model first
    // claims a shared icon, the same on every run.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Same file name rule as ModelIds, but unsorted: the caller pools the results into sets, so order
// does not matter.
std::vector<int> MonsterIds() {
    std::vector<int> ids;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_SOURCE_ASSETS_DIR) / "Config/monster_config")) {
        int id = 0;
        std::string stem = e.path().stem().string();
        auto [p, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        if (e.path().extension() == ".json" && ec == std::errc{} && p == stem.data() + stem.size()) ids.push_back(id);
    }
    return ids;
}

// The animations a model's states play by name, and those its skills and its monsters' skills name.
std::map<int, std::set<std::string>> AnimationsOfModels() {
    // Keyed by model id, because several monsters may wear one model and their skills then all
    // have to be playable by it.
    std::map<int, std::vector<int>> skills;
    for (int id : MonsterIds())
        if (auto m = MonsterConfigMgr::instance().GetMonsterConfigById(id)) {
            skills[m->modelId].push_back(m->normalAtkSkillId);
            skills[m->modelId].insert(skills[m->modelId].end(), m->activeSkillIdList.begin(), m->activeSkillIdList.end());
        }
    std::map<int, std::set<std::string>> out;
    for (int id : ModelIds()) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        if (!m) continue;
        // operator[] makes an empty list for a model that no monster uses, so its own skills are
        // still gathered.
        auto& list = skills[id];
        list.insert(list.end(), {m->normalAtkSkillId, m->ctrlSkillId});
        list.insert(list.end(), m->activeSkillIdList.begin(), m->activeSkillIdList.end());
        list.insert(list.end(), m->passiveSkillIdList.begin(), m->passiveSkillIdList.end());
        // These six are required of every model, even one with no skill at all.
        out[id] = {"walk", "idle", "knockback", "defeated", "default", "attack"};
        // -1 is skipped without a lookup, and a config counts only if it carries the id that was
        // asked for, so another entry handed back in its place adds no names.
        for (int sid : list)
            if (auto s = sid == -1 ? nullptr : SkillConfigMgr::instance().GetSkillConfigById(sid); s && s->skillId == sid)
                out[id].insert(s->monsterAnim.begin(), s->monsterAnim.end());
    }
    return out;
}

// A slot's turn at a time of an animation (0 when unkeyed).
float Turn(const platform::AnimationData& a, int slot, float time) {
    // The first timeline of the slot decides; one that has no rotation to sample gives 0, like a
    // slot with no timeline.
    for (const auto& tl : a.timelines)
        if (tl.slot == slot) {
            float v[4] = {};
            return platform::SampleKeys(tl.rotation, time, 1, v) ? v[0] : 0;
        }
    return 0;
}

bool IsLeg(const std::string& slot) { return slot.find("leg") != std::string::npos; }

class MonsterParts : public ::testing::Test {
protected:
    void SetUp() override { platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR); }
    platform::TestHost host;
};

TEST_F(MonsterParts, EveryTemplateIsDrawnInPartsFromItsAtlas) {
    std::set<std::string> seen;
    for (int id : ModelIds()) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        ASSERT_TRUE(m) << "model " << id;
        // Models that share an icon share a skeleton, which is checked once.
        if (!seen.insert(m->monsterIcon).second) continue;
        const std::string path = "Skeleton/Monster/" + m->monsterIcon;
        auto skel = platform::SkeletonData::Load(path);
        // A non-null result is not enough, since Load can also hand back a placeholder. The
        // assertion is fatal because the lines below dereference skel.
        ASSERT_TRUE(skel && !skel->IsPlaceholder()) << path;
        EXPECT_GE(skel->Slots().size(), 3u) << path << " is not drawn in parts";
        EXPECT_GE(skel->FindSlotIndex("body"), 0) << path << " has no body";
        EXPECT_GE(skel->FindSlotIndex("head"), 0) << path << " has no head";
        std::set<std::string> pictures;
        for (const auto& slot : skel->Slots()) {
            EXPECT_TRUE(skel->Atlas() && skel->Atlas()->FindRegion(slot.attachment))
                << path << " slot " << slot.name << " draws \"" << slot.attachment << "\", no region of its atlas";
            // insert reports false for a name already present, so two slots drawing the same
            // region fail here.
            EXPECT_TRUE(pictures.insert(slot.attachment).second) << path << " draws " << slot.attachment << " twice";
        }
    }
    // Without any config file the loop would run zero times and the test would pass having checked
    // nothing.
    EXPECT_FALSE(seen.empty());
}

// Each animation a model plays: at least two parts turn differently at some key (the figure is not
// one picture slid whole); on every "EvtN" a limb or the head is swung at least 10 degrees off the
// body's turn; walking swings the legs against each other; the loops end where they start.
TEST_F(MonsterParts, EveryAnimationMovesThePartsAndEveryBlowSwingsOne) {
    // "charge" is not among the six names each model must have, so it is checked only where a
    // skill names it. "attack", "knockback" and "defeated" may end in another pose.
    const std::set<std::string> loops = {"walk", "idle", "default", "charge"};
    // Runs per model and not per icon: two models with one skeleton can have different skills,
    // hence different animations.
    for (const auto& [id, names] : AnimationsOfModels()) {
        auto m = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
        const std::string path = "Skeleton/Monster/" + m->monsterIcon;
        auto skel = platform::SkeletonData::Load(path);
        ASSERT_TRUE(skel && !skel->IsPlaceholder()) << path;
        const int body = skel->FindSlotIndex("body");
        ASSERT_GE(body, 0) << path;
        for (const std::string& name : names) {
            const platform::AnimationData* a = skel->FindAnimation(name);
            if (!a) {
                ADD_FAILURE() << path << " has no \"" << name << "\" (model " << id << ")";
                continue;
            }
            const std::string what = path + " \"" + name + "\"";
            // The key times of all four channels of all slots, merged without duplicates. The
            // checks over this set look at the keys, not at the moments between them.
            std::set<float> times;
            for (const auto& tl : a->timelines)
                for (const auto* keys : {&tl.offset, &tl.rotation, &tl.scale, &tl.color})
                    for (const auto& k : *keys) times.insert(k.time);
            // With body at 5 and an arm at -8 the spread is 13; with both at 20 it is 0, however
            // far the whole figure turns.
            auto spread = [&](float time) {  // the largest turn of a part against the body
                float most = 0;
                for (int s = 0; s < static_cast<int>(skel->Slots().size()); ++s)
                    most = std::max(most, std::fabs(Turn(*a, s, time) - Turn(*a, body, time)));
                return most;
            };
            // An animation without keys fails too, as any_of over an empty set is false.
            EXPECT_TRUE(std::any_of(times.begin(), times.end(), [&](float t) { return spread(t) > 3; }))
                << what << " moves the figure as one picture";
            // rfind with position 0 tests the prefix only. The pose is sampled at the event's own
            // time, which need not be a key time.
            for (const auto& e : a->events)
                if (e.name.rfind("Evt", 0) == 0)
                    EXPECT_GE(spread(e.time), 10) << what << " swings no part at " << e.name << " (" << e.time << " s)";
            const auto legs = std::count_if(skel->Slots().begin(), skel->Slots().end(),
                                            [](const platform::SlotData& s) { return IsLeg(s.name); });
            if (name == "walk" && legs >= 2) {  // robes hide theirs
                // Each pair of legs is compared once, at the same key time: 12 against -10 gives
                // 22 and passes, both at 15 gives 0. The largest gap over the whole walk counts.
                float most = 0;
                for (float t : times)
                    for (int i = 0; i < static_cast<int>(skel->Slots().size()); ++i)
                        for (int j = i + 1; j < static_cast<int>(skel->Slots().size()); ++j)
                            if (IsLeg(skel->Slots()[i].name) && IsLeg(skel->Slots()[j].name))
                                most = std::max(most, std::fabs(Turn(*a, i, t) - Turn(*a, j, t)));
                EXPECT_GE(most, 20) << what << " does not swing its legs against each other";
            }
            if (loops.count(name))
                for (const auto& tl : a->timelines)
                    for (const auto* keys : {&tl.offset, &tl.rotation, &tl.scale, &tl.color}) {
                        // An unkeyed channel has nothing to close, and front() or back() on an
                        // empty vector is undefined.
                        if (keys->empty()) continue;
                        for (int k = 0; k < 4; ++k)
                            EXPECT_NEAR(keys->front().value[k], keys->back().value[k], 1e-3f)
                                << what << " slot " << skel->Slots()[tl.slot].name << " does not loop cleanly";
                        // Equal end values are not enough: with a duration of 1 s, a last key at
                        // 0.8 s fails. A channel with a single key matches itself above but must
                        // still lie at the duration.
                        EXPECT_NEAR(keys->back().time, a->duration, 1e-3f)
                            << what << " slot " << skel->Slots()[tl.slot].name << " stops keying before the loop ends";
                    }
        }
    }
}

}  // namespace
}  // namespace game::test
