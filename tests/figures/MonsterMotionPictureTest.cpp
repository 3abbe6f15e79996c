// A picture of monsters moving in parts, from real battles: a boar, a skeleton and the three
// chapter bosses, each caught in its own stage mid-stride (legs apart in "walk") and mid-strike
// (on the "Evt1" of an attack or skill). The top row is the strides, the bottom the strikes.
// Written where MONSTER_MOTION_PICTURE says (the repository's docs/monster_motion.png when it is
// made again), else to a temporary file that is checked and removed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "data/config/LevelConfigMgr.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game::test {
namespace {

// The stage with only its first monster of one id, which lasts. Its reach and sight are cut to 1.5
// and 3 so that it walks where the frame shows it before it strikes, a caster too (the picture is
// of its parts, not of its range).
class OneMonsterStage : public LevelConfig {
public:
    OneMonsterStage(const LevelConfig& base, int monsterId) : LevelConfig(base), id_(monsterId) { time = 600; }
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        for (auto& m : LevelConfig::GetMonsterDataList())
            if (m->id == id_) return {m};
        return {};
    }
    std::shared_ptr<MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<MonsterRoleData> data) const override {
        data->property.maxHp *= 1000;
        data->property.maxAtkDistance = std::min(data->property.maxAtkDistance, 1.5f);
        data->property.detectDistance = std::min(data->property.detectDistance, 3.0f);
        return data;
    }

private:
    int id_;
};

struct Subject {
    int chapter, stage, monster;
};
const Subject kSubjects[] = {
    {1, 1, 10001},   // boar
    {1, 3, 10003},   // skeleton
    {1, 12, 10007},  // chapter 1's boss, the boar king
    {2, 12, 10107},  // chapter 2's, the bear king
    {3, 12, 10207},  // chapter 3's, the necromancer
};
constexpr int kCropW = 340, kCropH = 400;

class MonsterMotionPicture : public HudFixture {
protected:
    static MonsterBase* TheMonster() {
        if (!MonsterMgrBase::instance) return nullptr;
        for (auto& m : MonsterMgrBase::instance->monsterList)
            if (m.Get()) return m.Get();
        return nullptr;
    }
    // The monster's animation now, and how far into it.
    static const platform::TrackEntry* Track(MonsterBase* m) {
        platform::SkeletonAnimation* ske = m ? m->skeAnim.Get() : nullptr;
        return ske ? ske->State().GetCurrent(0) : nullptr;
    }
    // Where the monster's feet are in the picture (pixels from the top left), if its crop fits.
    static bool FeetOnScreen(MonsterBase* m, int& x, int& y) {
        platform::Camera* cam = platform::Camera::Main();
        if (!cam || !m) return false;
        platform::Vec2 p = cam->WorldToScreenPoint(m->GetTransform()->Position());
        x = static_cast<int>(std::lround(p.x));
        y = 1334 - static_cast<int>(std::lround(p.y));
        return x - kCropW / 2 >= 0 && x + kCropW / 2 <= 750 && y + 40 <= 1334 && y + 40 - kCropH >= 0;
    }
    // Runs until `pose` holds with the monster's crop on screen and the game running (not under the
    // boss banner, which pauses it), then cuts the crop out of the frame.
    bool Catch(platform::RenderSystem& rs, const std::function<bool(const platform::TrackEntry&)>& pose,
               SDL_Surface* into, int col, int row) {
        int fx = 0, fy = 0;
        bool caught = host.RunUntil([&] {
            MonsterBase* m = TheMonster();
            const platform::TrackEntry* e = Track(m);
            return e && e->Animation() && platform::Time::TimeScale() > 0 && pose(*e) && FeetOnScreen(m, fx, fy);
        }, 60 * 120);
        if (!caught) return false;
        rs.Draw(host.GetEngine());
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        if (!rs.ReadPixels(px, w, h)) return false;
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from{fx - kCropW / 2, fy + 40 - kCropH, kCropW, kCropH}, to{col * kCropW, row * kCropH, kCropW, kCropH};
        bool ok = frame && SDL_BlitSurface(frame, &from, into, &to) == 0;
        SDL_FreeSurface(frame);
        return ok;
    }
};

TEST_F(MonsterMotionPicture, ABoarASkeletonAndTheBossesMidStrideAndMidStrike) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    const int n = static_cast<int>(std::size(kSubjects));
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, n * kCropW, 2 * kCropH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(sheet);
    GoHome();
    for (int i = 0; i < n; ++i) {
        const Subject& s = kSubjects[i];
        auto base = LevelConfigMgr::instance().GetLevelConfig(s.chapter, s.stage);
        ASSERT_TRUE(base) << s.chapter << "-" << s.stage;
        if (i > 0) {
            MainMgr::instance->GoHome(nullptr);
            ASSERT_TRUE(host.RunUntil([] { return AtHome(); }, 600));
        }
        EnterBattle(std::make_shared<OneMonsterStage>(*base, s.monster));
        HeroStore().curMaxHp = HeroStore().curHp = 1e7f;
        ASSERT_TRUE(host.RunUntil([] { return TheMonster() != nullptr; }, 600)) << s.monster;
        // Legs apart: the walk's first or middle key.
        EXPECT_TRUE(Catch(*rs, [](const platform::TrackEntry& e) {
            float d = e.Animation()->duration, t = e.AnimationTime();
            return e.Animation()->name == "walk" && (t < 0.03f || std::fabs(t - d / 2) < 0.015f);
        }, sheet, i, 0)) << "monster " << s.monster << " never seen mid-stride";
        // On the blow of an attack or skill.
        EXPECT_TRUE(Catch(*rs, [](const platform::TrackEntry& e) {
            for (const auto& ev : e.Animation()->events)
                if (ev.name == "Evt1") return std::fabs(e.AnimationTime() - ev.time) < 0.015f;
            return false;
        }, sheet, i, 1)) << "monster " << s.monster << " never seen mid-strike";
    }
    const char* env = std::getenv("MONSTER_MOTION_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() /
                                            ("monster-motion-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(sheet, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(sheet);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, n * kCropW);
    EXPECT_EQ(h, 2 * kCropH);
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 50u);
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
