// The sprite, template and background caches: paths, fallbacks, and that only hits are kept.
#include <gtest/gtest.h>

#include <memory>

#include "data/config/LevelConfig.h"
#include "framework/BgMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/TexMgr.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/resources/ResourceSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

using namespace game;
using platform::LogCapture;
using platform::LogLevel;

namespace {

// Runs the resource managers against an in-memory source, so each test decides exactly which files
// exist. Set-up installs the source and puts the managers on one object; a test then adds sprites,
// configuration or templates and asks a getter for them. Installing the source again forgets the
// manifests already read but not what a manager holds, and this is how the tests tell a cache hit
// from a fresh load. Teardown removes the source, which is process-wide.
class ResourceCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        src = std::make_shared<platform::MemoryResourceSource>();
        platform::Resources::SetSource(src);
        auto* go = platform::GameObject::Create("managers");
        tex = go->AddComponent<TexMgr>();
        eqTex = go->AddComponent<EqTexMgr>();
        prefabs = go->AddComponent<ResourcesPrefabLoadMgr>();
        bg = go->AddComponent<BgMgr>();
    }
    void TearDown() override { platform::Resources::SetSource(nullptr); }

    // A placeholder sprite at `path`, through its folder's manifest.
    void AddSprite(const std::string& folder, const std::string& name) {
        // A folder has one manifest for all its sprites, so entries pile up here and the whole
        // file is written anew each time. Adding a and then b gives {"a": {},"b": {}}; writing
        // only the new name would make the earlier sprite vanish.
        manifests[folder] += (manifests[folder].empty() ? "" : ",") + ("\"" + name + "\": {}");
        src->Add(folder + "/placeholders.json", "{" + manifests[folder] + "}");
        platform::Resources::SetSource(src);  // drops the manifests read so far
    }

    platform::TestHost host;
    std::shared_ptr<platform::MemoryResourceSource> src;
    std::map<std::string, std::string> manifests;
    TexMgr* tex = nullptr;
    EqTexMgr* eqTex = nullptr;
    ResourcesPrefabLoadMgr* prefabs = nullptr;
    BgMgr* bg = nullptr;
};

}  // namespace

TEST_F(ResourceCacheTest, MissesWarnEveryTimeAndHitsAreKept) {
    LogCapture log;
    EXPECT_EQ(tex->GetBuffIcon("burn"), nullptr);
    EXPECT_EQ(tex->GetBuffIcon("burn"), nullptr);
    // One warning per call shows that the miss was not remembered. If it were, the sprite added
    // next would never be found.
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetBuffIcon error, icon is burn"), 2);

    AddSprite("Texture/buff_icon", "burn");
    auto hit = tex->GetBuffIcon("burn");
    ASSERT_NE(hit, nullptr);
    // With the manifest gone and the source installed again, a new lookup would fail, so only the
    // manager's own store can still return the sprite.
    src->Remove("Texture/buff_icon/placeholders.json");
    platform::Resources::SetSource(src);
    EXPECT_EQ(tex->GetBuffIcon("burn"), hit) << "served from the cache";
}

TEST_F(ResourceCacheTest, PathsAndFallbacksOfTheSpriteGetters) {
    // The file name joins type and sub-type with an underscore, so (1, 2) looks for 1_2.
    AddSprite("Texture/eq_sub_type_icon", "1_2");
    AddSprite("Texture/skills_icon", "none");
    AddSprite("Texture/eq_item_bottom_common", "SR");
    AddSprite("Texture/shop_chest_card_outlight", "SSR");
    LogCapture log;
    ASSERT_NE(tex->GetEqSubTypeIcon(1, 2), nullptr);
    EXPECT_EQ(tex->GetEqSubTypeIcon(1, 3), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetEqSubTypeIcon error, key is 1_3"), 1);

    // Drops the warning from the missing sub-type icon, so that the check for an empty log covers
    // the skill icon alone.
    log.Clear();
    auto none = tex->GetSkillsIcon("fireball");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->path, "Texture/skills_icon/none");
    EXPECT_TRUE(log.Entries().empty()) << "a missing skill icon falls back silently";

    auto frame = tex->GetPackageItemBgByQuality(QualityEnum::SR);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->path, "Texture/eq_item_bottom_common/SR");
    EXPECT_EQ(log.Count(LogLevel::Warning, "SR"), 1);

    log.Clear();
    // No R sprite exists in this folder, so the SSR one stands in and a warning names the quality
    // that was asked for.
    auto outline = tex->GetChestCardOutLight(QualityEnum::R);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->path, "Texture/shop_chest_card_outlight/SSR");
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetChestCardOutLight fail, quality: R out light is not exist"), 1);
    src->Remove("Texture/shop_chest_card_outlight/placeholders.json");
    platform::Resources::SetSource(src);
    // A new manager is needed because the first one has already stored the SSR sprite and would go
    // on serving it.
    auto* fresh = platform::GameObject::Create("fresh")->AddComponent<TexMgr>();
    EXPECT_EQ(fresh->GetChestCardOutLight(QualityEnum::R), nullptr) << "the SSR fallback is taken once, then null";
}

TEST_F(ResourceCacheTest, ItemIconsGoThroughEquipmentOrItemConfiguration) {
    // The id selects the table: an equipment record leads to the equipment icon folder, an item
    // record to the item icon folder. The icon field supplies the file name, so sprite and id are
    // linked only through the configuration.
    src->Add("Config/eq_config/20001.json", R"({"id":20001,"type":1,"icon":"sword_01","name":"铁剑","quality":1})");
    src->Add("Config/common_item_config/50001.json", R"({"itemId":50001,"name":"金币","icon":"coin"})");
    AddSprite("Texture/eq_icon", "sword_01");
    AddSprite("Texture/item_icon", "coin");
    auto eq = tex->GetItemIconById(20001);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->path, "Texture/eq_icon/sword_01");
    auto coin = tex->GetItemIconById(50001);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->path, "Texture/item_icon/coin");
    // An id without any equipment record gives null instead of failing on the absent record.
    EXPECT_EQ(eqTex->GetEqSpriteById(29998), nullptr);
}

TEST_F(ResourceCacheTest, AtlasRegionsWarnWhenMissing) {
    src->Add("Atlas/weapon.atlas.json", R"({"image":"weapon.png","regions":{"sword_01":[0,0,64,256]}})");
    // The atlas has to be in the source before Init runs, since that is where the manager reads
    // it.
    eqTex->Init();
    ASSERT_NE(eqTex->GetWeaponRegion("sword_01"), nullptr);
    // Capturing starts after the successful lookup, so the count of 2 belongs to the two misses:
    // one region absent from a loaded atlas and one atlas that is absent altogether.
    LogCapture log;
    EXPECT_EQ(eqTex->GetWeaponRegion("axe"), nullptr);
    EXPECT_EQ(eqTex->GetSubWeaponRegion("shield"), nullptr) << "no sub-weapon atlas";
    EXPECT_EQ(log.Count(LogLevel::Warning, "GenAttachmentInAtlas is null, icon: "), 2);
}

TEST_F(ResourceCacheTest, MonsterTemplatesFallBackToTheDefaultOnce) {
    // These two records define the default: monster 10001 points to model 18001, whose icon names
    // the template to fall back to.
    src->Add("Config/monster_config/10001.json", R"({"id":10001,"modelId":18001})");
    src->Add("Config/monster_model_config/18001.json", R"({"modelId":18001,"monsterIcon":"cache-test-slime"})");
    LogCapture log;
    // The default template itself is missing: one warning each, then null, no endless fallback.
    EXPECT_EQ(prefabs->LoadMonsterPrefabById("dragon"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "load monster prefab error, id: dragon"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "load monster prefab error, id: cache-test-slime"), 1);

    // The same request now succeeds without resetting anything, so the failed attempt left nothing
    // behind.
    platform::Templates::Register("Prefab/Monster/cache-test-slime", [](platform::GameObject&) {});
    auto t = prefabs->LoadMonsterPrefabById("dragon");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->path, "Prefab/Monster/cache-test-slime");
    // The store is keyed by the template that loaded, so dragon takes the fallback path again next
    // time and would find its own template once one is registered.
    EXPECT_EQ(prefabs->MonsterPrefabDict.count("dragon"), 0u) << "only the template that loaded is kept";
    EXPECT_EQ(prefabs->MonsterPrefabDict.count("cache-test-slime"), 1u);
}

TEST_F(ResourceCacheTest, BackgroundsByStageWithTheFirstChapterAsDefault) {
    platform::Templates::Register("Prefab/Background/Chapter1Bg", [](platform::GameObject&) {});
    src->Add("Config/level_config/level_1_1.json", R"({"levelId":1,"chapterId":1,"bgId":1})");
    // Without a stage configuration the background of the first chapter is used.
    EXPECT_EQ(bg->LoadBgByLevelConfig(nullptr)->path, "Prefab/Background/Chapter1Bg");
    LevelConfig missing;
    // Chapter 1 is the only one configured, so 9 matches nothing and the default steps in here
    // too.
    missing.bgId = 9;
    EXPECT_EQ(bg->LoadBgByLevelConfig(&missing)->path, "Prefab/Background/Chapter1Bg");
    // A null parent is accepted, and the background is then placed at the origin.
    platform::GameObject* placed = bg->SetGamePageBg(nullptr, &missing);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform()->Position(), (platform::Vec3{0, 0, 0}));
    // The direct loader has no default and returns null; the fallback belongs to the calls that
    // take a stage configuration.
    EXPECT_EQ(bg->RealLoadBg(9), nullptr) << "no chapter has background 9";
}
