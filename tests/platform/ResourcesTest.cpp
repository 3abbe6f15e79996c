// Loading packaged resources by extension-less path from a stated set of files.
#include <gtest/gtest.h>

#include <memory>

#include "platform/host/TestHost.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace {

// The first 24 bytes of a PNG are enough to know its size.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The explicit length of 16 keeps the zero bytes inside the literal; built from the pointer
    // alone, the string would end at the first one.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width then height, each as four bytes with the highest first: 64 becomes 00 00 00 40. These
    // eight bytes bring the 16 above to 24.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xff));
    return b;
}

// Gives each test an empty in-memory source of its own, so a lookup can succeed only for files
// that test added.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        src = std::make_shared<MemoryResourceSource>();
        Resources::SetSource(src);
    }
    // The source is set through a static call and would outlast the fixture, so it is taken out
    // again before the next test.
    void TearDown() override { Resources::SetSource(nullptr); }
    std::shared_ptr<MemoryResourceSource> src;
};

}  // namespace

TEST_F(ResourcesTest, TextAssetsAreFoundWithoutTheirExtension) {
    src->Add("Config/skill_config/30001.json", R"({"id":30001})");
    auto text = Resources::LoadText("Config/skill_config/30001");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, R"({"id":30001})");
    EXPECT_EQ(Resources::LoadText("Config/skill_config/30002"), nullptr);
}

TEST_F(ResourcesTest, SpritesComeFromPngsOrFromThePlaceholderManifest) {
    src->Add("Texture/item_icon/coin.png", PngHeader(64, 32));
    // One entry states every field and the other none, so the second shows what is filled in by
    // default.
    src->Add("Texture/item_icon/placeholders.json", R"({"diamond": {"size": [80, 90], "color": "#ff0000", "label": "钻石"},
                                                        "ore": {}})");
    auto png = Resources::LoadSprite("Texture/item_icon/coin");
    ASSERT_NE(png, nullptr);
    EXPECT_FALSE(png->placeholder);
    EXPECT_EQ(png->width, 64);
    EXPECT_EQ(png->height, 32);
    // 64 pixels at 100 per unit.
    EXPECT_FLOAT_EQ(png->WorldSize().x, 0.64f);

    auto ph = Resources::LoadSprite("Texture/item_icon/diamond");
    ASSERT_NE(ph, nullptr);
    EXPECT_TRUE(ph->placeholder);
    EXPECT_EQ(ph->width, 80);
    EXPECT_EQ(ph->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(ph->label, "钻石");
    auto plain = Resources::LoadSprite("Texture/item_icon/ore");
    ASSERT_NE(plain, nullptr);
    // With an empty entry the label falls back to the key and the width to 100.
    EXPECT_EQ(plain->label, "ore");
    EXPECT_EQ(plain->width, 100);

    EXPECT_EQ(Resources::LoadSprite("Texture/item_icon/none"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Texture/other/diamond"), nullptr) << "a manifest speaks for its own folder only";
    // The file exists under the right name, but without a readable header the load gives null, not
    // a sprite of unknown size.
    src->Add("Texture/bad/x.png", "not a png");
    EXPECT_EQ(Resources::LoadSprite("Texture/bad/x"), nullptr);
}

TEST_F(ResourcesTest, AtlasRegionsAreCutAtOneHundredPixelsPerUnit) {
    // "sword" reads as x, y, width, height. "bad" has one number instead of four and is dropped
    // alone: the atlas still loads.
    src->Add("Atlas/weapon.atlas.json", R"({"image": "weapon.png", "regions": {"sword": [0, 10, 200, 50], "bad": [1]}})");
    auto atlas = Resources::LoadAtlas("Atlas/weapon");
    ASSERT_NE(atlas, nullptr);
    // The image name in the JSON is taken relative to the atlas's own folder.
    EXPECT_EQ(atlas->imageFile, "Atlas/weapon.png");
    const AtlasRegion* r = atlas->FindRegion("sword");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(atlas->FindRegion("bad"), nullptr);
    auto sprite = atlas->CutSprite(*r);
    EXPECT_EQ(sprite->y, 10);
    // The region's width of 200 pixels, not its x of 0, over 100 gives 2 units.
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 2.0f);
    EXPECT_EQ(Resources::LoadAtlas("Atlas/none"), nullptr);
}

TEST_F(ResourcesTest, TemplatesAreTheRegisteredBuilders) {
    TestHost host;
    // The builder adds to the root it is handed, so finding "part" under the instance below proves
    // that it ran.
    Templates::Register("Prefab/Test/Thing", [](GameObject& root) { GameObject::Create("part", root.GetTransform()); });
    auto t = Resources::LoadTemplate("Prefab/Test/Thing");
    ASSERT_NE(t, nullptr);
    GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetTransform()->Find("part"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefab/Test/Nothing"), nullptr);
}
