/*
 * Seeds pieces and items directly through the services, then works the equipment tab through its
 * real buttons and cells, addressed by scene path. A test usually gains its pieces, opens the tab,
 * picks a cell and only then presses a panel button, since the panel is hidden until something is
 * picked. Results are read back from the scene, the toast layer and the audio records. Path
 * lookups answer null, false or a marker text when an object is missing, so the expectation
 * reports it.
 */
#pragma once
// The whole game at home (loopback server, temporary storage) at a stage where the equipment
// tab is open, with helpers that press the tab, the board's cells and the panel's buttons by
// path as a player does, and read toasts and one-shot sounds.
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/model/ItemData.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "home/equipment/EqPage.h"
#include "home/main/MainPage.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {

class EnhanceFixture : public StageFixture {
public:
    // These paths nest, so renaming a scene object means changing each constant that passes
    // through it.
    static constexpr const char* kPage = "HomeUi/EqPage";
    static constexpr const char* kEnhancePage = "HomeUi/EqPage/EqEnhancePage";
    static constexpr const char* kPanel = "HomeUi/EqPage/EqEnhancePage/EqEnhanceProperty";
    static constexpr const char* kClick = "Audio/Effect/click";
    static constexpr const char* kEnhanceClip = "Audio/Effect/enhance";
    static constexpr const char* kFailClip = "Audio/Effect/enhance_fail";
    static constexpr const char* kBreakThroughClip = "Audio/Effect/break_through";

protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        // 1-12 lies past the gates at 1-8 and 1-10. A test that wants one closed calls GoHomeAt
        // again with a lower stage.
        GoHomeAt(1, 12);  // enhance, recast and quality-up open
    }

    // Home again at a stage (the current stage is the one played next).
    void GoHomeAt(int chapter, int stage) {
        SwitchHomeAt(chapter, stage);
        host.Step(2);
    }

    static platform::GameObject* Find(const std::string& path) {
        platform::Engine* e = platform::Engine::TryCurrent();
        return e ? e->FindByPath(path) : nullptr;
    }
    // False both for a hidden object, including one under a hidden parent, and for a path that
    // finds nothing. A mistyped path therefore passes EXPECT_FALSE.
    static bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        platform::GameObject* go = Find(path);
        platform::Text* t = go ? go->GetComponentInChildren<platform::Text>(true) : nullptr;
        // The marker carries the path, so a failed text comparison names the object that was
        // looked for.
        return t ? t->text : "<no text at " + path + ">";
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (!WindowMgr::instance) return out;
        for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
            out.push_back(t->contextText->text);
        return out;
    }
    // Counts the toasts still under the layer, not those since the last press, so repeated presses
    // add up while earlier toasts remain.
    static int ToastCount(const std::string& text) {
        int n = 0;
        for (const std::string& t : Toasts()) n += t == text;
        return n;
    }
    // Counts from the last Audio::ClearRecords, which tests call just before the press they
    // measure.
    static int Sounds(const std::string& clip) {
        int n = 0;
        for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot)) n += r.clip == clip;
        return n;
    }

    // A piece gained into the inventory at a level, its view as the board lists it.
    static std::shared_ptr<EqUserItem> Gain(int id, int level) {
        auto piece = EqSvr::instance().GainUserEqItem(id, level);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed gain is
        // reported and the null piece still goes back to the test.
        EXPECT_TRUE(piece) << id;
        return piece;
    }
    // Brings the count to exactly `num` by gaining or reducing the difference: 1000 held and 30
    // wanted reduces by 970. `have` is read once, so at most one branch runs.
    static void SetOwned(int itemId, int num) {
        ItemSvr& items = ItemSvr::instance();
        const int have = items.GetUserOwnItemNumById(itemId);
        if (have > num) items.ReduceItem(itemId, have - num);
        if (have < num) items.GainItem(ItemData::InsItemData(itemId, num - have));
    }
    static void Plenty() {
        SetOwned(ItemIdEnum::Coin, 10000000);
        SetOwned(ItemIdEnum::EnhanceRes, 1000000);
        SetOwned(ItemIdEnum::BreakThroughRes, 100000);
    }
    static int Level(const std::shared_ptr<EqUserItem>& piece) { return piece->level; }

    // True only if the press landed and the tab really became current.
    bool OpenEqTab() { return host.Click("HomeUi/bottomBar/bottomBtn3") && MainPage::instance->bottomBtnCurIndex == 3; }
    // Cells are named by the piece's uuid, not its item id, so two pieces of one kind keep
    // separate paths.
    static std::string CellPath(int uuid) {
        return std::string(kEnhancePage) + "/EqDisplayBoardForEqEnhancePage/scrollView/EqItemContainer/EqUiItem_" + std::to_string(uuid);
    }
    bool Pick(const std::shared_ptr<EqUserItem>& piece) { return host.Click(CellPath(piece->uuId)); }
    bool Press(const std::string& button) { return host.Click(std::string(kPanel) + "/" + button); }
    static EqEnhanceProperty* Panel() {
        platform::GameObject* go = Find(kPanel);
        return go ? go->GetComponent<EqEnhanceProperty>() : nullptr;
    }
    static bool PanelShows(const std::string& child) { return Shown(std::string(kPanel) + "/" + child); }
    static std::string ResRow(int i) { return TextAt(std::string(kPanel) + "/needResItemGameObjList_" + std::to_string(i) + "/numText"); }
    static EqPage* Page() {
        platform::GameObject* go = Find(kPage);
        return go ? go->GetComponent<EqPage>() : nullptr;
    }
    static std::shared_ptr<const platform::Sprite> SpriteOf(const std::string& button) {
        platform::GameObject* go = Find(std::string(kPanel) + "/" + button);
        auto* img = go ? go->GetComponent<platform::Image>() : nullptr;
        return img ? img->sprite : nullptr;
    }
};

}  // namespace game::test
