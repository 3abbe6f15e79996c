// The equipment detail window, opened through the window table and pressed by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EqWindowsFixture.h"
#include "data/config/EqBreakThroughConfigMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "foundation/EnumExpond.h"
#include "home/equipment/EqDetailWindow.h"
#include "home/equipment/EqEnhanceWindow.h"
#include "home/equipment/EqPage.h"
#include "data/svr/HeroPropertySvr.h"
#include "data/svr/LevelSvr.h"
#include "home/main/MainPage.h"

namespace game::test {
namespace {

using B = BreakThroughPropertyType;
using platform::LogLevel;

// Fixture for the detail window. The tests gain a piece with Gain, open the window on it with
// OpenFor, then compare the window's fields or press its buttons.
class EqDetail : public EqWindowsFixture {
protected:
    // Relative to layer1: Press puts kLayer1 in front by itself, while Live and Shown take the
    // full path and need it added by the caller.
    static constexpr const char* kWindow = "EqDetailWindow/";

    // Show only brings the window up; UpdateData then fills it from the piece, and the 0.4 s lets
    // it settle before fields are read or buttons pressed. ASSERT macros need a void function, so
    // a failed Show is recorded by EXPECT and returned as nullptr for the caller to assert on.
    EqDetailWindow* OpenFor(const std::shared_ptr<EqData>& piece) {
        auto* w = WindowMgr::instance->Show<EqDetailWindow>(false);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        w->UpdateData(piece);
        host.RunSeconds(0.4);
        return w;
    }
    // The piece with its break-through steps replaced: a copy of its configuration naming a
    // break-through row of our own.
    static void GiveSteps(const std::shared_ptr<EqData>& piece, const std::string& steps) {
        // Rows pushed into the shared manager are not removed here, so a reused id would leave two
        // rows answering to it.
        static int nextId = 69001;
        auto row = std::make_shared<EqBreakThroughConfig>();
        row->id = nextId++;
        row->property = steps;
        EqBreakThroughConfigMgr::instance().configList.push_back(row);
        // Edit a copy: the configuration is held through a shared pointer, and writing through it
        // would change the steps for its other holders too.
        auto config = std::make_shared<EqConfig>(*piece->eqConfig);
        // The copy also carries whatever this field already held; cleared, the new configuration
        // starts without it.
        config->basePropertyDict.reset();
        config->eqBreakThroughId = row->id;
        piece->eqConfig = config;
    }
    // Collects the active rows only, so hidden spare rows don't count. A row that shows must also
    // look unlocked: full point on, empty point and lock off.
    std::vector<std::string> RowTexts(EqDetailWindow* w) {
        std::vector<std::string> rows;
        for (const auto& r : w->breakThroughPropertyItemList)
            if (r && r->GetGameObject()->ActiveSelf()) {
                EXPECT_TRUE(r->fullPoint->ActiveSelf());
                EXPECT_FALSE(r->unFullPoint->ActiveSelf());
                EXPECT_FALSE(r->lockImg->ActiveSelf());
                rows.push_back(r->text->text);
            }
        return rows;
    }
    static std::string Row(B type, const std::string& value) { return EnumExpond::ToName(type) + "  " + value; }
};

TEST_F(EqDetail, BreakThroughRowsShowTheLatestValueOfEachUnlockedType) {
    auto piece = Gain(20001, 65);
    // Steps are "type,value" pairs parted by "|". Levels 21, 45, 65 and 81 open one, two, three
    // and four of them in this test. At 65 the open steps are 10, 5% and 20: type 1 keeps the
    // place of its first step and takes the value of its last.
    GiveSteps(piece, "1,10|6,0.05|1,20");
    EqDetailWindow* w = OpenFor(piece);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(RowTexts(w), (std::vector<std::string>{Row(B::AdAtk, "20"), Row(B::DodgeRate, "5%")})) << "20, not 10 + 20";
    w->Close();

    auto lower = Gain(20001, 45);
    // The same steps at level 45: the third is still locked, so type 1 stays at 10.
    GiveSteps(lower, "1,10|6,0.05|1,20");
    w = OpenFor(lower);
    EXPECT_EQ(RowTexts(w), (std::vector<std::string>{Row(B::AdAtk, "10"), Row(B::DodgeRate, "5%")}));
    w->Close();

    // A rate step adds its share of the piece's own base value, cut to a whole number.
    auto rated = Gain(20001, 21);
    // Only the first step is open at level 21, so the 0.59 of the second must not appear.
    GiveSteps(rated, "12,0.1|6,0.59");
    w = OpenFor(rated);
    const float base = ModelExpond::GetBasePropertyAfterEnhance(*rated->eqConfig, 21).find(PropertyTypeEnum::AdAtkValue)->second;
    // Keeps the bracketed share from being a meaningless 0. A base of 123, for example, gives 12.3
    // and shows as (12).
    ASSERT_GT(base * 0.1f, 1);
    EXPECT_EQ(RowTexts(w), (std::vector<std::string>{Row(B::AdAtkRate, "10%") + "  (" + std::to_string(int(base * 0.1f)) + ")"}));
    w->Close();

    // Four types for three rows: the error line, and the fourth is not shown.
    auto crowded = Gain(20001, 81);
    GiveSteps(crowded, "1,10|6,0.05|7,0.53|9,0.04");
    w = OpenFor(crowded);
    // 0.53 has no exact binary form, so a percentage cut down instead of rounded could come out as
    // 52%.
    EXPECT_EQ(RowTexts(w), (std::vector<std::string>{Row(B::AdAtk, "10"), Row(B::DodgeRate, "5%"), Row(B::CritRate, "53%")}));
    EXPECT_EQ(log.Count(LogLevel::Error, "UpdateBreakThroughPropertyText error: displayEqBreakThroughDataList count: 4 > 3"), 1);

    // Below level 21 nothing is unlocked.
    auto fresh = Gain(20001, 20);
    GiveSteps(fresh, "1,10");
    // The piece does have a step, so the empty list comes from its level and not from missing
    // data.
    EXPECT_TRUE(RowTexts(OpenFor(fresh)).empty());
}

TEST_F(EqDetail, HeaderPropertiesAndSkillOfAWeapon) {
    auto piece = Gain(20002, 30);  // SR of a five-step chain
    EqDetailWindow* w = OpenFor(piece);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->eqNameText->text, piece->name);
    EXPECT_EQ(w->battleValueText->text, std::to_string(ModelExpond::GetBattleValue(*piece)));
    EXPECT_EQ(w->subTypeText->text, ModelExpond::GetEqSubTypeName(*piece));
    EXPECT_TRUE(w->atkDistanceRow->ActiveSelf());
    EXPECT_TRUE(w->atkSpeedRow->ActiveSelf());
    EXPECT_EQ(w->atkDistanceText->text, "近");
    EXPECT_TRUE(Live(std::string(kLayer1) + kWindow + "body/head/" + Cell(Uuid(piece)))) << "the cell is named after its piece";

    // The enhanceable base properties, each "name  value" cut toward zero.
    std::vector<std::string> expected;
    // Built from the same model call the piece's level feeds, in the order the property map is
    // walked, so the comparison fixes the order of the rows as well as their texts.
    for (const auto& [type, value] : ModelExpond::GetBasePropertyAfterEnhance(*piece->eqConfig, 30))
        if (EnumExpond::IsPropertyCanEnhance(type)) expected.push_back(EnumExpond::ToSimpleName(type) + "  " + std::to_string(int(value)));
    std::vector<std::string> shown;
    for (const auto& t : w->basePropertyText)
        if (t->GetGameObject()->ActiveSelf()) shown.push_back(t->text);
    EXPECT_EQ(shown, expected);
    // Two empty lists would also compare equal; this rules that out.
    EXPECT_FALSE(shown.empty());

    auto skill = ModelExpond::GetSkillConfig(*piece->eqConfig);
    EXPECT_EQ(w->skillNameText->text, skill->skillName + "(Lv." + std::to_string(skill->level) + ")");
    EXPECT_EQ(w->SkillTagText->text, skill->tag);
    const std::string& desc = w->skillDescText->text;
    // A leftover bracket means a placeholder was not expanded. In UTF-8 these ASCII bytes never
    // occur inside a Chinese character, so a plain byte search is enough.
    EXPECT_EQ(desc.find('('), std::string::npos) << desc;
    EXPECT_EQ(desc.find('{'), std::string::npos) << desc;
    EXPECT_TRUE(w->skillDetailInfoBtn->GetGameObject()->ActiveSelf());

    // An armour has no reach or speed; a one-step chain has no chain panel.
    w->Close();
    w = OpenFor(Gain(23000, 1));
    EXPECT_FALSE(w->atkDistanceRow->ActiveSelf());
    EXPECT_FALSE(w->atkSpeedRow->ActiveSelf());
    EXPECT_FALSE(w->skillDetailInfoBtn->GetGameObject()->ActiveSelf());
}

TEST_F(EqDetail, AWornPieceShowsTwoButtonsOnOneRowAndNoWearButton) {
    auto worn = EqSvr::instance().GetEqDataByUserItem(EqSvr::instance().GetCurWearWeaponUserEqItem());
    ASSERT_TRUE(worn);
    EqDetailWindow* w = OpenFor(worn);
    ASSERT_NE(w, nullptr);
    // The height is read from the button itself, so the first position check below tests only x.
    // The second also proves that enhanceBtn sits at the same height, mirrored about the centre.
    const float y = w->qualityUpBtn->GetGameObject()->GetRectTransform()->AnchoredPosition().y;
    EXPECT_FALSE(w->wearBtn->GetGameObject()->ActiveSelf());
    EXPECT_EQ(w->qualityUpBtn->GetGameObject()->GetRectTransform()->AnchoredPosition(), (platform::Vec2{-145, y}));
    EXPECT_EQ(w->enhanceBtn->GetGameObject()->GetRectTransform()->AnchoredPosition(), (platform::Vec2{145, y}));
    w->Close();

    auto spare = Gain(20001, 3);
    w = OpenFor(spare);
    EXPECT_TRUE(w->wearBtn->GetGameObject()->ActiveSelf());
    // With the wear button showing, the two-button placement must not be used; the exact place is
    // left open.
    EXPECT_NE(w->qualityUpBtn->GetGameObject()->GetRectTransform()->AnchoredPosition().x, -145);
}

TEST_F(EqDetail, TheWearButtonTellsItsListenerToastsAndCloses) {
    auto spare = Gain(20001, 3);
    EqDetailWindow* w = OpenFor(spare);
    ASSERT_NE(w, nullptr);
    std::vector<int> told;
    // A local class can't use the test's local variables, so it carries a pointer to the vector.
    // Both outlive the press, and the window is gone before they leave scope.
    struct Listener {
        std::vector<int>* told;
        void OnWear(std::shared_ptr<EqData> eq) { told->push_back(Uuid(eq)); }
    } listener{&told};
    w->wearBtnClickEvent.AddListener(&listener, &Listener::OnWear);
    ASSERT_TRUE(Press(std::string(kWindow) + "body/wearBtn"));
    EXPECT_EQ(told, std::vector<int>{Uuid(spare)});
    EXPECT_EQ(ToastText(), "更换装备成功");
    // Time for the closing transition. Live then fails only if the object is missing or being
    // destroyed; a merely hidden window would still count as live.
    host.RunSeconds(0.5);
    EXPECT_FALSE(Live(std::string(kLayer1) + "EqDetailWindow"));
}

TEST_F(EqDetail, QualityUpButtonExplainsWhyItCannotOrLeadsToTheEquipmentTab) {
    // One piece per reason for refusal: common quality can't be raised, and the other piece is
    // already at the highest quality.
    const struct {
        int id;
        const char* toast;
    } blocked[] = {{20006, "普通品质不能升阶"}, {20005, "该装备已升阶到最高品质"}};
    for (const auto& b : blocked) {
        EqDetailWindow* w = OpenFor(Gain(b.id, 1));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Press(std::string(kWindow) + "body/qualityUpBtn"));
        EXPECT_EQ(ToastText(), b.toast) << b.id;
        // The button looks disabled but still takes the press, which is how the player gets to
        // read the reason.
        EXPECT_EQ(w->qualityUpBtn->GetGameObject()->GetComponent<platform::Image>()->sprite, TexMgr::instance->disableBtnSprite);
        EXPECT_FALSE(w->IsClosing());
        // -1 means no preselection: a refused press must not leave one behind for the equipment
        // tab.
        EXPECT_EQ(EqSvr::instance().GetQualityUpPagePreSelectEqUuid(), -1);
        w->Close();
        // Both rounds press the same path, so the old window has to be gone before the next one
        // opens.
        host.RunSeconds(0.5);
    }

    // The equipment tab opens once its stage is cleared.
    LevelSvr::instance().userLevelData.curChapter = 2;
    auto rare = Gain(20001, 5);
    EqDetailWindow* w = OpenFor(rare);
    ASSERT_TRUE(Press(std::string(kWindow) + "body/qualityUpBtn"));
    EXPECT_TRUE(w->IsClosing());
    ASSERT_NE(MainPage::instance, nullptr);
    EXPECT_EQ(MainPage::instance->bottomBtnCurIndex, MainPageBottomPageIndex::EQ_PAGE);
    // The equipment tab took the preselection up on its quality-up tag.
    platform::GameObject* tab = host.GetEngine().FindByPath("HomeUi/EqPage");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetComponent<EqPage>()->curTagIndex, 1);
    // Also -1 here, but because the page used the preselection up. The tag index above is what
    // tells this apart from a press that never set one.
    EXPECT_EQ(EqSvr::instance().GetQualityUpPagePreSelectEqUuid(), -1);
}

TEST_F(EqDetail, EnhanceButtonOpensTheEnhanceWindowOnThePiece) {
    auto piece = Gain(20001, 3);
    EqDetailWindow* w = OpenFor(piece);
    ASSERT_TRUE(Press(std::string(kWindow) + "body/enhanceBtn"));
    host.Step();
    // Looked up by component type under layer1, where the closing detail window may still be
    // present.
    auto* enhance = WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<EqEnhanceWindow>();
    ASSERT_NE(enhance, nullptr);
    ASSERT_TRUE(enhance->eqData);
    EXPECT_EQ(enhance->eqData->userItem->uuId, Uuid(piece));
    EXPECT_TRUE(enhance->isOpenInEqDetailWindow);
    EXPECT_TRUE(w->IsClosing());
}

TEST_F(EqDetail, TheSkillChainIsColouredByStepAndBuiltOnce) {
    auto piece = Gain(20003, 1);  // SSR: step 3 of 20001..20005
    EqDetailWindow* w = OpenFor(piece);
    ASSERT_NE(w, nullptr);
    const std::string info = std::string(kWindow) + "body/skill/skillDetailInfoBtn";
    const std::string chain = std::string(kLayer1) + kWindow + "DetailSkillMsgBody";
    EXPECT_FALSE(Shown(chain));
    ASSERT_TRUE(Press(info));
    EXPECT_TRUE(Shown(chain));

    // Reads the chain as the player sees it. Inactive children are skipped, and so are those
    // marked for destruction, which can still be counted as children.
    auto lines = [&] {
        std::vector<std::string> texts;
        platform::Transform* list = w->skillDetailInfoContainer.Get();
        for (int i = 0; i < list->ChildCount(); ++i) {
            platform::GameObject* go = list->GetChild(i)->GetGameObject();
            if (go->ActiveSelf() && !go->IsDestroying()) texts.push_back(go->GetComponent<platform::Text>()->text);
        }
        return texts;
    };
    const std::vector<std::string> first = lines();
    // One line per id in originId, in that order; the loop below pairs them by index.
    ASSERT_EQ(first.size(), piece->eqConfig->originId.size());
    const int own = ModelExpond::GetSkillConfig(*piece->eqConfig)->level;
    for (size_t i = 0; i < first.size(); ++i) {
        auto step = ModelExpond::GetSkillConfig(*EqConfigMgr::instance().GetEqConfigById(piece->eqConfig->originId[i]));
        // Steps below the piece's own level, the own level and those above it have a colour each.
        // With an own level of 3, a step of level 2 gets dcc2b3, level 3 gets 64faf1 and level 4
        // gets 9a9081.
        const char* colour = step->level < own ? "dcc2b3" : step->level == own ? "64faf1" : "9a9081";
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check.
        EXPECT_EQ(first[i].rfind(std::string("<color=#") + colour + ">Lv." + std::to_string(step->level) + ":", 0), 0u) << first[i];
        EXPECT_EQ(first[i].find('('), std::string::npos) << first[i];
    }

    PressBeside();
    EXPECT_FALSE(Shown(chain));
    ASSERT_TRUE(Press(info));
    EXPECT_TRUE(Shown(chain));
    // A second build added to the first would list the five steps twice.
    EXPECT_EQ(lines(), first) << "the second opening builds nothing";
}

// The shipped descriptions of every piece's skill are well formed: nothing left unexpanded.
TEST_F(EqDetail, EveryShippedSkillTextExpandsCompletely) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_SOURCE_ASSETS_DIR) + "/Config/eq_config")) {
        // The file name without its extension is the piece's id, and stoi throws on a name that
        // doesn't start with a number.
        auto config = EqConfigMgr::instance().GetEqConfigById(std::stoi(entry.path().stem().string()));
        ASSERT_TRUE(config) << entry.path();
        auto skill = ModelExpond::GetSkillConfig(*config);
        auto store = HeroPropertySvr::instance().GetRoleStateValueMgr(nullptr);
        for (const std::string* text : {&skill->decsForUserDetail, &skill->descForUserSimple}) {
            // The expander is static and needs only the text, the skill and a property store, so
            // no window is opened.
            const std::string out = EqDetailWindow::ReplacePlaceHolder(*text, *skill, *store);
            EXPECT_EQ(out.find_first_of("([{"), std::string::npos) << skill->skillId << ": " << out;
            ++checked;
        }
    }
    // Two texts are counted per file, so this asks for at least 51 pieces and fails if the folder
    // is nearly empty.
    EXPECT_GT(checked, 100);
    // The expander reports a group it can't read or a pass that hits its limit in the log, so both
    // must be absent over the whole run.
    EXPECT_EQ(log.CountContaining("malformed"), 0);
    EXPECT_EQ(log.CountContaining(EqDetailWindow::kGuardLine), 0);
}

TEST_F(EqDetail, APictureOfTheDetailWindow) {
    auto piece = Gain(20002, 45);
    // Worn before the window opens, so the picture shows the layout with two buttons.
    EqSvr::instance().ChangeWearingEq(piece);
    OpenFor(piece);
    host.RunSeconds(0.6);
    Picture("EQDETAIL_PICTURE", "eqdetail");
}

}  // namespace
}  // namespace game::test
