// The item cells and the items-obtained window over the real texture managers and content:
// cells drawn from ids, the window filled, confirmed by path without a main page, and its picture.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "battle/GameEffectMgr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/common/CommonUiItem.h"
#include "home/common/ItemCellNoEqBg.h"
#include "platform/audio/Audio.h"
#include "platform/render/RenderSystem.h"
#include "framework/BgMgr.h"

namespace game::test {
namespace {

using platform::Ref;

constexpr int kSword = 20003;       // SSR, a weapon
constexpr int kUnknownEq = 29999;   // an equipment id without a record

class ItemCells : public WidgetFixture {
protected:
    std::string PagePath() const { return std::string(kLayer1) + "CommonGetItemDataPage"; }
    CommonGetItemDataPage* OpenPage() {
        auto* page = WindowMgr::instance->Show<CommonGetItemDataPage>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Counts the records kept since the last ClearRecords, so a test that checks an exact number
    // clears them before it opens the page.
    int GetItemPageSounds() const {
        int n = 0;
        for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot))
            n += r.clip.find("get_item_page") != std::string::npos;
        return n;
    }
    // A record stands for a flight that was requested; it is there even when the effect is then
    // skipped for want of targets.
    int Flights() const {
        int n = 0;
        for (const auto& f : GameEffectMgr::instance->flightRecords) n += f.kind == "FlyALittleCoinAndOre";
        return n;
    }
};

// One cell is redrawn three times, as equipment, as coins and as an id without a record, so each
// step also shows what is left over from the one before.
TEST_F(ItemCells, CommonUiItemDrawsEquipmentAndItemsAndKeepsItsLookForAnUnknownPiece) {
    auto* cell = Make<CommonUiItem>(CommonUiItem::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    TexMgr& tex = *TexMgr::instance;
    auto typeShown = [cell] { return cell->eqTypeIcon->GetGameObject()->ActiveSelf(); };

    cell->UpdateData(ItemData::InsItemData(kSword, 1, 7));
    // The cell is renamed after its item's id, which is what lets other tests find it by path.
    EXPECT_EQ(cell->GetGameObject()->Name(), "CommonUiItem_20003");
    EXPECT_TRUE(typeShown());
    // Equipment shows its level here, the third argument, where coins below show their amount.
    EXPECT_EQ(cell->numText->text, "Lv.7");
    EXPECT_EQ(cell->bgImg->sprite, tex.GetEqUiItemBottomByQuality(QualityEnum::SSR));
    EXPECT_EQ(cell->eqTypeIcon->sprite, tex.GetEqSubTypeIcon(1, 1));
    EXPECT_NE(cell->iconImg->sprite, nullptr);

    cell->UpdateData(ItemData::InsCoinItemData(1250));
    EXPECT_EQ(cell->GetGameObject()->Name(), "CommonUiItem_50001");
    // The mark was on for the sword, so the redraw has to switch it off and not just leave it
    // alone.
    EXPECT_FALSE(typeShown());
    EXPECT_EQ(cell->numText->text, "1250");
    EXPECT_EQ(cell->iconImg->sprite, tex.GetItemIconById(ItemIdEnum::Coin));
    EXPECT_EQ(cell->bgImg->sprite, tex.GetEqUiItemBottomByQuality(QualityEnum::N));

    // Only the type mark is switched on; icon, bottom and text stay as they were.
    const auto icon = cell->iconImg->sprite, bottom = cell->bgImg->sprite;
    cell->UpdateData(ItemData::InsItemData(kUnknownEq, 1, 3));
    EXPECT_TRUE(typeShown());
    EXPECT_EQ(cell->iconImg->sprite, icon);
    EXPECT_EQ(cell->bgImg->sprite, bottom);
    EXPECT_EQ(cell->numText->text, "1250");
}

TEST_F(ItemCells, ItemCellNoEqBgCountsOnlyStackableItems) {
    auto* cell = Make<ItemCellNoEqBg>(ItemCellNoEqBg::kTemplatePath);
    ASSERT_NE(cell, nullptr);
    TexMgr& tex = *TexMgr::instance;
    // Resources and pieces sit on the normal item background, equipment on the equipment one. The
    // sword comes last, after two rows that show their count, so the reused cell has to hide it
    // again.
    const struct {
        int itemId;
        int num;
        bool countShown;
        SpritePtr bottom;
    } rows[] = {
        {ItemIdEnum::EnhanceRes, 36, true, tex.GetNormalItemBgByQuality(ItemIdEnum::GetItemQuality(ItemIdEnum::EnhanceRes))},
        {ItemIdEnum::eqPieceSSR, 2, true, tex.GetNormalItemBgByQuality(QualityEnum::SSR)},
        {kSword, 1, false, tex.GetEqUiItemBottomByQuality(QualityEnum::SSR)},
    };
    for (const auto& row : rows) {
        cell->UpdateData(ItemData::InsItemData(row.itemId, row.num));
        EXPECT_EQ(cell->GetGameObject()->Name(), ItemCellNoEqBg::CellName(row.itemId));
        EXPECT_EQ(cell->numText->GetGameObject()->ActiveSelf(), row.countShown) << row.itemId;
        // The text is written even when it is hidden: the sword's reads 1 on an inactive object.
        EXPECT_EQ(cell->numText->text, std::to_string(row.num)) << row.itemId;
        EXPECT_EQ(cell->bgImg->sprite, row.bottom) << row.itemId;
        EXPECT_EQ(cell->icon->sprite, tex.GetPackageItemIconById(row.itemId)) << row.itemId;
    }
}

TEST_F(ItemCells, PageFillsOneCellPerItemAndConfirmHidesItAndCompletesWithoutAMainPage) {
    if (platform::GameObject* home = Find("HomeUi")) platform::Destroy(home);  // a test screen
    // Lets the destruction go through, so that the page is confirmed with no home screen to fly
    // the rewards to.
    host.Step();
    platform::Audio::ClearRecords();
    CommonGetItemDataPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The page gets a pointer to this list, which stays alive here until the test ends.
    const std::vector<ItemData> items = {ItemData::InsEnhanceResItemData(120), ItemData::InsItemData(kSword, 1, 4),
                                         ItemData::InsCoinItemData(3000)};
    int completes = 0;
    page->UdpateData("分解获得", &items, true, [&] { ++completes; });
    EXPECT_EQ(GetItemPageSounds(), 1);
    EXPECT_EQ(page->titleText->text, "分解获得");
    EXPECT_TRUE(page->normalQualityText->GetGameObject()->ActiveSelf());
    ASSERT_EQ(page->commonUiItemList.size(), 3u);
    platform::GameObject* container = page->container.Get();
    EXPECT_EQ(LiveChildren(container), 3);
    // In list order, each found by its item.
    const std::string cells = PagePath() + "/body/container/";
    // Cells are looked up by name, so the ids in the list have to differ; the sibling index then
    // proves the order, 0 for the resource, 1 for the sword and 2 for the coins.
    for (size_t i = 0; i < items.size(); ++i) {
        platform::GameObject* cell = Find(cells + CommonUiItem::CellName(items[i].itemId));
        ASSERT_NE(cell, nullptr) << items[i].itemId;
        EXPECT_EQ(cell->GetTransform()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(cell->GetComponent<CommonUiItem>()->itemData.itemId, items[i].itemId);
    }
    EXPECT_EQ(Find(cells + "CommonUiItem_20003")->GetComponent<CommonUiItem>()->numText->text, "Lv.4");

    host.RunSeconds(0.4);  // opened
    // Tells a hidden page from a destroyed one: the handle stays true after the confirm and turns
    // false only when the scene goes.
    Ref<platform::GameObject> ref(page->GetGameObject());
    ASSERT_TRUE(host.Click(PagePath() + "/body/confirmBtn"));
    EXPECT_FALSE(ref->ActiveSelf()) << "hidden at once";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Flights(), 1) << "the flight is asked for";
    EXPECT_GE(log.Count(platform::LogLevel::Warning, "FlyALittleCoinAndOreEffect"), 1) << "and skipped without its targets";
    // The extra second would reveal a late destruction or a second completion.
    host.RunSeconds(1);
    EXPECT_TRUE(ref) << "it stays in the scene, hidden";
    EXPECT_EQ(completes, 1);

    // The page's life is its scene's.
    MainMgr::instance->GoHome(nullptr);
    // Going home switches the scene, and the hidden page goes with the old one.
    ASSERT_TRUE(host.RunUntil([&] { return !ref; }, 600));
}

// The page is filled twice without being closed, first with one coin cell and then with no list at
// all. The second call must still clear the old cell, set the title and play its sound, and an
// empty completion must not break the confirm.
TEST_F(ItemCells, PageWithANullListShowsTheTitleAndPlaysTheSoundOnly) {
    platform::Audio::ClearRecords();
    CommonGetItemDataPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const std::vector<ItemData> first = {ItemData::InsCoinItemData(1)};
    page->UdpateData("强化材料归还", &first, false, nullptr);
    page->UdpateData("重铸获得", nullptr, false, nullptr);
    host.Step();
    EXPECT_EQ(page->titleText->text, "重铸获得");
    EXPECT_FALSE(page->normalQualityText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->commonUiItemList.empty());
    EXPECT_EQ(LiveChildren(page->container.Get()), 0) << "the cells made before are gone";
    // One sound per fill, with or without a list.
    EXPECT_EQ(GetItemPageSounds(), 2);
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click(PagePath() + "/body/confirmBtn")) << "no completion to run";
    EXPECT_FALSE(page->GetGameObject()->ActiveSelf());
}

// The picture of the window in docs/: written where ITEMS_PICTURE says (the repository's
// docs/items.png when it is made again), else to a temporary file that is checked and removed.
TEST_F(ItemCells, APictureOfTheItemsObtainedWindow) {
    auto rs = platform::RenderSystem::CreateOffscreen();
    // A machine that cannot render offscreen skips the test and does not fail it.
    if (!rs) GTEST_SKIP() << "no software renderer";
    if (BgMgr::instance) BgMgr::instance->SetHomePageBg(nullptr);
    CommonGetItemDataPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // A mix of equipment at several levels, currencies, a resource and pieces, so the picture
    // shows both level and amount texts.
    const std::vector<ItemData> items = {
        ItemData::InsItemData(20005, 1, 1),  ItemData::InsItemData(20024, 1, 12), ItemData::InsItemData(23002, 1, 5),
        ItemData::InsItemData(25003, 1, 3),  ItemData::InsCoinItemData(12500),   ItemData::InsDiamondItemData(60),
        ItemData::InsEnhanceResItemData(240), ItemData::InsItemData(ItemIdEnum::eqPieceSSR, 3),
    };
    page->UdpateData("分解获得", &items, true, nullptr);
    // Gives the window time to finish opening before the picture is taken.
    host.RunSeconds(1.2);

    const char* env = std::getenv("ITEMS_PICTURE");
    // An empty variable counts as unset. The process id in the temporary name keeps test processes
    // running side by side from writing to the same file.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("items-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // The file is read back from disk, so the checks cover what was really saved and not the
    // renderer's memory.
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A blank or single-coloured picture has the right size too; asking for more than 20 different
    // colours rules it out.
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u);
    // Only the temporary file is removed; a picture written to a requested path stays.
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
