// The picture of the enhance panel for docs/enhance.png: the equipment tab with a sword picked.
// Written where ENHANCE_PICTURE says, else to a temporary file that is checked and removed.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "EnhanceFixture.h"
#include "platform/render/RenderSystem.h"

namespace game::test {
namespace {

class EnhancePicture : public EnhanceFixture {
protected:
    // The frame to `env`'s file, or to a temporary one that is checked and removed.
    void Shoot(const char* envName) {
        auto rs = platform::RenderSystem::CreateOffscreen();
        if (!rs) GTEST_SKIP() << "no software renderer";
        const char* env = std::getenv(envName);
        const std::string file = env && *env ? std::string(env)
                                             : (std::filesystem::temp_directory_path() / ("enhance-" + std::to_string(::getpid()) + ".png")).string();
        ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
        EXPECT_EQ(w, 750);
        EXPECT_EQ(h, 1334);
        EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 50u);
        if (!env || !*env) std::filesystem::remove(file);
    }
};

TEST_F(EnhancePicture, TheEnhancePanelOverTheBoard) {
    SetOwned(ItemIdEnum::Coin, 8640);
    SetOwned(ItemIdEnum::EnhanceRes, 95);
    auto sword = Gain(20003, 17);
    for (auto [id, level] : {std::pair{20001, 12}, {23011, 8}, {25002, 15}, {20031, 3}, {23001, 21}, {20092, 1}, {25011, 5}})
        Gain(id, level);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    host.Step(20);
    Shoot("ENHANCE_PICTURE");
}

// The break-through window over the tab, for a look at its layout (ENHANCE_WINDOW_PICTURE).
TEST_F(EnhancePicture, TheBreakThroughWindow) {
    Plenty();
    auto sword = Gain(20003, 60);
    ASSERT_TRUE(OpenEqTab());
    ASSERT_TRUE(Pick(sword));
    ASSERT_TRUE(Press("breakThroughBtn"));
    host.Step(40);
    Shoot("ENHANCE_WINDOW_PICTURE");
}

}  // namespace
}  // namespace game::test
