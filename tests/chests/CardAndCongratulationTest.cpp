// The card both chest pages share (its turn, the face shown at the half turn, the outline rule)
// and the items-obtained page (cells in order, a tap closes it and then runs the action, an
// empty list closes it at once and still runs it).
#include <string>
#include <vector>

#include "ChestsFixture.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/main/ShopPageOpenGoldChestCard.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/audio/Audio.h"

namespace game::test {
namespace {

// Tests the gold chest card and the items-obtained page on their own, without the shop flow that
// leads to them. Both fixtures start from the shared one, so the game is already at home when a
// test body runs. Cards are instantiated directly under the lower window layer, while the page is
// opened through WindowMgr. A test hands over the items first, then starts the turn or the tap,
// and steps the host whenever the result needs game time to pass.
constexpr int kSword = 20003;  // SSR, a weapon

class Card : public ChestsFixture {
protected:
    // A failed instantiate is recorded and comes back as null instead of ending the test, so a
    // caller must assert on the pointer before using it.
    ShopPageOpenGoldChestCard* MakeCard() {
        platform::GameObject* go = platform::Templates::Instantiate(ShopPageOpenGoldChestCard::kTemplatePath, WindowMgr::instance->layer1.Get());
        EXPECT_NE(go, nullptr);
        host.Step();
        return go ? go->GetComponent<ShopPageOpenGoldChestCard>() : nullptr;
    }
    static bool On(const platform::Component* c) { return c->GetGameObject()->ActiveSelf(); }
    // Matches a part of the clip's name, so a short name finds a clip recorded under a longer
    // path. The records add up until ClearRecords, so a test clears them just before the action it
    // counts.
    static int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot)) n += r.clip.find(clip) != std::string::npos;
        return n;
    }
};

TEST_F(Card, TurnsAQuarterShowsItsFaceAtTheHalfTurnAndOnlyThenCompletes) {
    ShopPageOpenGoldChestCard* card = MakeCard();
    ASSERT_NE(card, nullptr);
    card->UpdataData(ItemData::InsItemData(ItemIdEnum::EqPieceR, 3));
    EXPECT_EQ(card->numText->text, "×3");
    EXPECT_EQ(card->rewardImg->sprite, TexMgr::instance->GetItemIconById(ItemIdEnum::EqPieceR));
    EXPECT_FALSE(On(card->rewardImg.Get()) || On(card->numText.Get()) || On(card->outLightImg.Get())) << "face down";
    // Kept before the turn starts, because the check at 0.1 s compares against this very sprite.
    const auto back = card->cardBgImg->sprite;
    platform::Audio::ClearRecords();
    int completes = 0;
    // The check inside the callback sees the card at the moment of completion. Together with the
    // outline check after the run it proves the order, which a look at the end alone could not.
    card->PlayOpenAnim([&] {
        ++completes;
        EXPECT_FALSE(On(card->outLightImg.Get())) << "the outline comes after the completion";
    });
    EXPECT_EQ(Sounds("pick_card"), 1);
    // The samples fall about 0.1, 0.2 and 0.4 s after the start: turned past 20 degrees but still
    // the back, then the face but not complete, then complete and flat again. A change to the
    // length of the turn has to move them.
    host.RunSeconds(0.1);
    EXPECT_GT(card->GetTransform()->LocalEulerY(), 20.0f);
    EXPECT_EQ(card->cardBgImg->sprite, back) << "still the back before the half turn";
    host.RunSeconds(0.1);
    EXPECT_EQ(card->cardBgImg->sprite, card->positiveSprite) << "the face, from the half turn";
    EXPECT_TRUE(On(card->rewardImg.Get()) && On(card->numText.Get()));
    EXPECT_EQ(completes, 0);
    host.RunSeconds(0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(card->GetTransform()->LocalEulerY(), 0.0f);
    EXPECT_TRUE(On(card->outLightImg.Get())) << "an R item";
    EXPECT_EQ(card->outLightImg->sprite, TexMgr::instance->GetChestCardOutLight(QualityEnum::R));
}

// R and SR items show their outline, the others none; equipment never shows its count. Opening
// at once gives the same face without the turn or its sound.
TEST_F(Card, OutlineOnlyForRAndSrAndNoCountOnEquipment) {
    // Each card gets 2 of its item, so a hidden count comes from the kind of item and not from the
    // number. The 20001 row has an outline but no count, which shows that the two rules work
    // independently.
    const struct {
        int itemId;
        bool outline, count;
    } rows[] = {
        {ItemIdEnum::EqPieceN, false, true},  {ItemIdEnum::EqPieceR, true, true},   {ItemIdEnum::EqPieceSR, true, true},
        {ItemIdEnum::eqPieceSSR, false, true}, {ItemIdEnum::eqPieceSP, false, true}, {ItemIdEnum::eqPieceSSP, false, true},
        {kSword, false, false},               {20001, true, false},  // an R sword
    };
    platform::Audio::ClearRecords();
    for (const auto& row : rows) {
        // A new card for each row, so a face or outline left by an earlier row cannot satisfy the
        // checks.
        ShopPageOpenGoldChestCard* card = MakeCard();
        ASSERT_NE(card, nullptr);
        card->UpdataData(ItemData::InsItemData(row.itemId, 2));
        card->OpenImmediately();
        EXPECT_EQ(card->cardBgImg->sprite, card->positiveSprite) << row.itemId;
        EXPECT_TRUE(On(card->rewardImg.Get())) << row.itemId;
        EXPECT_EQ(On(card->outLightImg.Get()), row.outline) << row.itemId << " quality " << EnumName(card->outLightQuality);
        EXPECT_EQ(On(card->numText.Get()), row.count) << row.itemId;
        EXPECT_EQ(card->GetTransform()->LocalEulerY(), 0.0f);
    }
    // The records were cleared once before the loop, so this one count covers the openings of all
    // the rows.
    EXPECT_EQ(Sounds("pick_card"), 0);
}

class CongratulationPage : public Card {
protected:
    std::string PagePath() const { return std::string(kLayer1) + "ShopPageOpenGoldChestCongratulationPage"; }
    ShopPageOpenGoldChestCongratulationPage* Open() {
        auto* page = WindowMgr::instance->Show<ShopPageOpenGoldChestCongratulationPage>(false);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The item ids of the live cells in their order.
    std::vector<int> CellIds(ShopPageOpenGoldChestCongratulationPage* page) {
        std::vector<int> ids;
        platform::Transform* t = page->container->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            if (auto* c = t->GetChild(i)->GetGameObject()->GetComponent<ItemCellNoEqBg>()) {
                // The id is what follows the last underscore: a name ending in _20003 gives 20003.
                // Without an underscore, npos + 1 wraps to 0 and the whole name goes to stoi,
                // which throws unless it starts with a number.
                const std::string name = c->GetGameObject()->Name();
                ids.push_back(std::stoi(name.substr(name.rfind('_') + 1)));
            }
        return ids;
    }
};

TEST_F(CongratulationPage, ShowsTheCellsInOrderAndATapClosesItBeforeItsActionRunsOnce) {
    platform::Audio::ClearRecords();
    ShopPageOpenGoldChestCongratulationPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The tap destroys the page, so its raw pointer must not be used afterwards. This handle can
    // still be tested, and turns false once the object is gone.
    platform::Ref<platform::GameObject> ref(page->GetGameObject());
    int after = 0;
    bool goneFirst = false;
    page->UpdateData(std::vector<ItemData>{ItemData::InsItemData(kSword, 1), ItemData::InsDiamondItemData(60), ItemData::InsCoinItemData(500)},
                     [&] {
                         ++after;
                         // Either state counts as removed: already gone, or marked for destruction
                         // and waiting for the next step.
                         goneFirst = !ref || ref->IsDestroying();
                     });
    EXPECT_EQ(Sounds("get_item_page"), 1);
    EXPECT_EQ(CellIds(page), (std::vector<int>{kSword, ItemIdEnum::Diamond, ItemIdEnum::Coin}));
    EXPECT_EQ(page->body->LocalScale().x, 1.0f) << "no opening transition";
    host.RunSeconds(1);
    EXPECT_TRUE(Shown(PagePath() + "/body/clickToContinueText"));
    const float angle = page->rotateLight->GetTransform()->LocalEulerZ();
    // One second at 360 / 20 degrees per second gives 18. The tolerance of 1 degree allows for
    // about 0.055 s of frame timing.
    EXPECT_NEAR(angle, 18.0f, 1.0f) << "a full turn every 20 s";

    ASSERT_TRUE(host.Click(PagePath() + "/fullScreenBtn"));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(goneFirst) << "the page is removed before the action";
    EXPECT_FALSE(host.Click(PagePath() + "/fullScreenBtn")) << "gone: a second tap reaches nothing";
    host.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(after, 1);
}

TEST_F(CongratulationPage, AnEmptyOrMissingListClosesAtOnceAndStillRunsTheAction) {
    for (const std::optional<std::vector<ItemData>>& items : {std::optional<std::vector<ItemData>>{}, std::optional(std::vector<ItemData>{})}) {
        ShopPageOpenGoldChestCongratulationPage* page = Open();
        ASSERT_NE(page, nullptr);
        platform::Ref<platform::GameObject> ref(page->GetGameObject());
        int after = 0;
        // The count is already 1 before any step, so the action runs inside UpdateData itself. The
        // object goes away only with the step that follows, and the second count proves that this
        // step does not run the action again.
        page->UpdateData(items, [&] { ++after; });
        EXPECT_EQ(after, 1) << (items ? "empty" : "none");
        host.Step();
        EXPECT_FALSE(ref);
        EXPECT_EQ(after, 1);
    }
    // Without an action it closes all the same.
    ShopPageOpenGoldChestCongratulationPage* page = Open();
    platform::Ref<platform::GameObject> ref(page->GetGameObject());
    // A null action has to be skipped and not called, and the page must still reach its removal.
    page->UpdateData(std::nullopt, nullptr);
    host.Step();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game::test
