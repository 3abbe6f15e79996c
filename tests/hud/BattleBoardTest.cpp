// The battle board of the real battle scene: the HP text and fills, the delayed bar, the shield
// bars inside or beyond the maximum, the MP strip, the skill buttons and the buff icons.
#include <cmath>
#include <string>

#include "HudFixture.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardBuffMgr.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BattleMpStrip.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/SkillConfig.h"
#include "data/model/BuffCustomData.h"
#include "foundation/GameEvent.h"
#include "platform/core/Format.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// The shield's size comes from the BuffCustomData given with it, so each test chooses its own. The
// buff lasts six seconds.
constexpr int kShieldBuff = 81001;

// Runs on the real battle scene and reaches the board's parts by their paths, so renaming or
// moving an object in the scene breaks these helpers.
class BattleBoardTest : public HudFixture {
protected:
    // The order matters: the battle has to be entered on running time before it is frozen. Tests
    // that need cooldowns, skills or buff times set the scale back to 1.
    void SetUp() override {
        HudFixture::SetUp();
        EnterBattle();
        // Frozen battle: nothing hits or regenerates, while the HUD's frames and tweens go on.
        platform::Time::SetTimeScale(0);
    }
    // The hero at hp of max with one shield of s (none for 0), as the hero's events report it.
    void SetHero(float hp, float max, float shield) {
        RoleStateValueMgr& store = HeroStore();
        // Drops the shield of an earlier call, so shields do not add up from case to case and a
        // shield of 0 really means none.
        store.roleBuffMgr.ClearAllBuff();
        store.curMaxHp = max;
        store.curHp = hp;
        if (shield > 0) {
            auto custom = std::make_shared<BuffCustomData>();
            custom->value = shield;
            Hero()->GiveBuffByBuffConfig(BuffConfigMgr::instance().GetBuffConfigById(kShieldBuff), Hero(), custom);
        }
        // Sent last, when HP, maximum and shield are all in place. The event carries only the HP,
        // so the board has to read the other two itself.
        GameEvent::HeroHpChange.Invoke(store.curHp);
    }
    platform::Image* Img(const std::string& name) { return At<platform::Image>("BattleBoard/hp/" + name); }
    platform::RectTransform* Rt(const std::string& name) { return Find("BattleBoard/hp/" + name)->GetRectTransform(); }
    std::string HpText() { return At<platform::Text>("BattleBoard/hp/hpText")->text; }
    BattleBoardSkillBtn* Button(int id) { return At<BattleBoardSkillBtn>("BattleBoard/btnList/BattleBoardSkillBtn" + std::to_string(id)); }
    // Clicks need the path from GameUi down, while the lookups above start below it.
    std::string ButtonPath(int id) { return "GameUi/BattleBoard/btnList/BattleBoardSkillBtn" + std::to_string(id) + "/btn"; }
};

TEST_F(BattleBoardTest, HpTextFillAndShieldBarsInsideOrBeyondTheMaximum) {
    struct Case {
        float hp, max, shield;
        const char* text;
        // All three are shares of the full bar. Inside is the shield drawn in the room left above
        // the HP, and overflow is the part that does not fit there.
        float fill, inside, overflow;
    };
    // HP and maximum are rounded up before they are shown or divided: 99.2 gives 100/300, and 0.5
    // of 7.2 gives 1/8. With 250 of 300, a shield of 80 fills the free 50, a share of 1/6, and the
    // other 30 overflow as 30/300.
    const Case cases[] = {
        {99.2f, 300, 0, "100/300", 100.0f / 300, 0, 0},
        {250, 300, 50, "250/300", 250.0f / 300, 50.0f / 300, 0},  // 250 + 50 is not above 300
        {250, 300, 80, "250/300", 250.0f / 300, 1.0f / 6, 30.0f / 300},
        {250, 300, 1000, "250/300", 250.0f / 300, 1.0f / 6, 1},  // capped
        {0.5f, 7.2f, 0, "1/8", 1.0f / 8, 0, 0},
    };
    platform::RectTransform* hpRt = Rt("hpProgressBar");
    // The shield parts are placed relative to the HP bar, so its position and width are read from
    // the scene instead of being written here.
    const float x = hpRt->AnchoredPosition().x, w = hpRt->SizeDelta().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " shield " + std::to_string(c.shield));
        SetHero(c.hp, c.max, c.shield);
        EXPECT_EQ(HpText(), c.text);
        EXPECT_FLOAT_EQ(Img("hpProgressBar")->fillAmount, c.fill);
        EXPECT_NEAR(Img("hpShieldNotOverFlowProgress")->fillAmount, c.inside, 1e-6);
        EXPECT_NEAR(Img("hpShieldOverFlowProgress")->fillAmount, c.overflow, 1e-6);
        // Without a shield both fills are 0 and the position of the empty parts does not matter.
        if (c.shield <= 0) continue;
        // At 250 of 300 the inside part begins five sixths of the width along the bar.
        EXPECT_NEAR(Rt("hpShieldNotOverFlowProgress")->AnchoredPosition().x, x + c.fill * w, 1e-3) << "the inside part starts at the HP end";
        if (c.overflow > 0) {
            EXPECT_NEAR(Rt("hpShieldOverFlowProgress")->AnchoredPosition().x, x + w, 1e-3);
            // The scale of -1 mirrors the bar, so a growing fill covers the HP bar from its right
            // end.
            EXPECT_EQ(Rt("hpShieldOverFlowProgress")->LocalScale().x, -1) << "grows leftwards from the right end";
        }
    }
    // The shield used up: both parts empty again.
    SetHero(250, 300, 0);
    // Also shows that the fills are written again without a shield, since the row before this one
    // had none either but a shield may have been drawn earlier.
    EXPECT_EQ(Img("hpShieldNotOverFlowProgress")->fillAmount, 0);
    EXPECT_EQ(Img("hpShieldOverFlowProgress")->fillAmount, 0);
}

TEST_F(BattleBoardTest, TheDelayedBarSlidesAfterALossAndJumpsOnAHeal) {
    SetHero(200, 300, 0);
    host.Step(60);  // the start-up's HP is above 200: let that slide finish
    ASSERT_FLOAT_EQ(Img("hpFakeProgressBar")->fillAmount, 200.0f / 300);

    SetHero(150, 300, 0);
    EXPECT_FLOAT_EQ(Img("hpProgressBar")->fillAmount, 0.5f) << "the HP bar jumps";
    EXPECT_FLOAT_EQ(Img("hpFakeProgressBar")->fillAmount, 200.0f / 300) << "the delayed bar starts where it was";
    // The slide runs on unscaled time, so it moves although the battle is frozen.
    host.Step(15);  // a quarter of a second of unscaled time
    const float mid = Img("hpFakeProgressBar")->fillAmount;
    EXPECT_LT(mid, 200.0f / 300);
    EXPECT_GT(mid, 0.5f);
    // With the 15 frames before, that makes 35, about 0.58 s, so the slide of half a second is
    // over.
    host.Step(20);
    EXPECT_FLOAT_EQ(Img("hpFakeProgressBar")->fillAmount, 0.5f) << "done after 0.5 s";

    // Reports the same HP again shortly before the next loss, which must still start a slide of
    // its own.
    SetHero(150, 300, 0);
    host.Step(3);
    SetHero(120, 300, 0);
    host.Step(6);
    // The slide goes from 0.5 to 120/300 = 0.4, so a value above 0.4 proves that it is still under
    // way when the heal comes.
    ASSERT_GT(Img("hpFakeProgressBar")->fillAmount, 0.4f) << "sliding";
    SetHero(270, 300, 0);  // a heal during the slide
    EXPECT_FLOAT_EQ(Img("hpFakeProgressBar")->fillAmount, 0.9f);
    // 40 frames are longer than a whole slide, so one left running would have pulled the bar away
    // from 0.9.
    host.Step(40);
    EXPECT_FLOAT_EQ(Img("hpFakeProgressBar")->fillAmount, 0.9f) << "the slide was stopped, not finished later";
}

// A cooldown of a set length, in place of a button's own.
class FixedCd : public RoleCdMgrBase {
public:
    // Has no role behind it, so the length depends on nothing but the number given here.
    explicit FixedCd(float s) : RoleCdMgrBase(nullptr), seconds(s) {}
    float seconds;
    float GetCdTime(bool) const override { return seconds; }
};

TEST_F(BattleBoardTest, CooldownTextIsTheRestRoundedHalfToEvenOnEveryPhysicsStep) {
    // Cooldowns run on scaled time, which SetUp has stopped.
    platform::Time::SetTimeScale(1);
    BattleBoardSkillBtn* button = Button(1);
    ASSERT_TRUE(button);
    platform::GameObject* mask = Find("BattleBoard/btnList/BattleBoardSkillBtn1/btn/cdMaskImg");
    auto* text = At<platform::Text>("BattleBoard/btnList/BattleBoardSkillBtn1/btn/cdMaskImg/cdTimeText");
    EXPECT_FALSE(mask->ActiveSelf()) << "no cooldown at the start";
    const struct {
        // The first two rows tell the rounding apart: half to even turns 2.5 into 2 and 3.5 into
        // 4, while half up would give 3 and 4.
        float rest;
        const char* text;
    } cases[] = {{2.5f, "2S"}, {3.5f, "4S"}, {0.4f, "0S"}, {1.49f, "1S"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FixedCd cd(c.rest);
        // Takes the place of the cooldown bound at the start. The object lives only for this round
        // of the loop, so the pointer is cleared again before the round ends.
        button->roleCdMgr = &cd;
        cd.StartCd(false, nullptr);
        host.StepWith(0.04f);  // the board's physics steps read the rest before the frame's timers run
        EXPECT_TRUE(mask->ActiveSelf());
        EXPECT_EQ(text->text, c.text);
        // The rest was read before any time had passed, so it is still the whole length and the
        // mask is full.
        EXPECT_FLOAT_EQ(mask->GetComponent<platform::Image>()->fillAmount, 1);
        host.Step(6);
        // Read at the frame's physics steps, before its timers moved on.
        const float fill = mask->GetComponent<platform::Image>()->fillAmount;
        EXPECT_GE(fill, cd.GetCdRestTime() / c.rest);
        // The timers have moved on since the fill was read, so it may be up to one frame's share
        // above the present rest, but not below it.
        EXPECT_LE(fill, (cd.GetCdRestTime() + host.StepSeconds()) / c.rest + 1e-5f);
        // 400 frames are about 6.7 s, enough for the longest cooldown of 3.5 s.
        host.RunUntil([&] { return !cd.isInCd; }, 400);
        // The board learns of the end only when it next reads the cooldown, so one more frame is
        // needed before the mask goes.
        host.Step();
        EXPECT_FALSE(mask->ActiveSelf()) << "hidden once the cooldown is over";
        EXPECT_EQ(text->text, "0S") << "the text keeps its last value";
        button->roleCdMgr = nullptr;
    }
}

// The hero's own skill controllers come later: the buttons' skills play their animation and end.
class ProbeButtonSkill : public SkillCtrlActiveSkillBase {
public:
    // Starts the skill through the base class, which takes the completion callback, then ends it
    // when the first configured animation is over.
    void StartSkill(Action complete1) override {
        SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
        // The animation may end after the controller is gone, so the callback holds a reference
        // that can be tested instead of a bare this.
        platform::Ref<SkillCtrlBase> self(this);
        PlayAnimInConfigAnimList(0, false, [self] {
            if (auto* c = self.Get()) c->SkillComplete(0);
        }, false);
    }
};
const std::string kProbeKey = "hud_probe_button_skill";
// Registered while the program's globals are set up, before any test runs. The constant exists
// only to make that call happen.
const bool kProbeRegistered = platform::Templates::Register(PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + kProbeKey,
                                                            [](platform::GameObject& r) { r.AddComponent<ProbeButtonSkill>(); });

TEST_F(BattleBoardTest, ASkillButtonPressedByPathReleasesItsSkillAndShowsTheCooldown) {
    platform::Time::SetTimeScale(1);
    // The worn pieces' skills with a controller, bound again as the battle start-up binds them.
    for (auto& skill : Hero()->curActiveSkillDataList) {
        // Config and data are copied before the key is changed, so whatever else holds the
        // originals keeps the old key. The list entry is then pointed at the copy.
        auto config = std::make_shared<SkillConfig>(*skill->skillConfig);
        // The key picks the controller's template, here the one registered above as
        // Skill_hud_probe_button_skill.
        config->key = kProbeKey;
        auto data = std::make_shared<NewSkillData>(*skill);
        data->skillConfig = config;
        skill = data;
    }
    // The controllers come first, because the board's Init then binds each button to the cooldown
    // they own.
    Hero()->skillCtrl->Init(Hero());
    BattleBoard::instance->Init();
    RoleStateValueMgr& store = HeroStore();
    store.curMp = store.curMaxMp;
    BattleBoardSkillBtn* button = Button(1);
    ASSERT_TRUE(button && button->roleCdMgr);
    // Button and controller must share one cooldown object, or the release would start a cooldown
    // the button does not show.
    EXPECT_EQ(button->roleCdMgr, Hero()->skillCtrl->GetSkillCdMgrList(1));
    const float mpBefore = store.curMp;

    ASSERT_TRUE(host.Click(ButtonPath(1)));
    // The list counts from 0 and the buttons from 1, so button 1 is entry 0.
    EXPECT_EQ(Hero()->activeSkillReleaseTimeList[0], 1) << "the weapon's skill was released";
    EXPECT_NEAR(store.curMp, mpBefore - button->needMp, 0.05f) << "and paid for (a frame of regeneration aside)";
    ASSERT_TRUE(button->roleCdMgr->isInCd);
    host.StepWith(0.04f);
    auto* text = At<platform::Text>("BattleBoard/btnList/BattleBoardSkillBtn1/btn/cdMaskImg/cdTimeText");
    EXPECT_TRUE(Find("BattleBoard/btnList/BattleBoardSkillBtn1/btn/cdMaskImg")->ActiveSelf());
    // The text was set before this frame's timers took off 0.04 s, so that is added back.
    // nearbyint rounds half to even by default, as the label does.
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::nearbyint(button->roleCdMgr->GetCdRestTime() + 0.04f))) + "S");

    // Closed to presses, the button's cover takes them.
    store.curMp = store.curMaxMp;
    // With the first skill finished and MP full, closed input is what remains to stop the next
    // press.
    ASSERT_TRUE(host.RunUntil([] { return !Hero()->IsReleasingSkill(); }, 600));
    BattleBoard::instance->SwitchSkillBtnInput(false);
    EXPECT_FALSE(host.Click(ButtonPath(2)));
    EXPECT_EQ(Hero()->activeSkillReleaseTimeList[1], 0);
    BattleBoard::instance->SwitchSkillBtnInput(true);
    // The same press now works, which shows that the cover was what stopped it before.
    EXPECT_TRUE(host.Click(ButtonPath(2)));
    EXPECT_EQ(Hero()->activeSkillReleaseTimeList[1], 1);
}

TEST_F(BattleBoardTest, TheButtonsShowTheirSkillAndTheMpMaskFollowsMpChanges) {
    const char* pieces[] = {"weapon", "armour", "sub-weapon"};
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(pieces[id - 1]);
        BattleBoardSkillBtn* b = Button(id);
        ASSERT_TRUE(b && b->eqData);
        EXPECT_EQ(b->btnId, id);
        EXPECT_FALSE(b->skillLabelNameText->text.empty());
        EXPECT_EQ(b->needMpText->text, platform::ToShortestString(b->needMp));
        EXPECT_GT(b->needMp, 0);
    }
    BattleBoardSkillBtn* b = Button(1);
    platform::GameObject* mask = b->notEnoughMaskImg->GetGameObject();
    RoleStateValueMgr& store = HeroStore();
    store.curMp = b->needMp;
    // The event passes the MP cut down to a whole number, while the store keeps the fraction.
    Hero()->mpChangeEvent.Invoke(static_cast<int>(store.curMp));
    EXPECT_FALSE(mask->ActiveSelf()) << "equal MP is enough";
    // Only a hundredth short of the cost, so a comparison with rounded MP would miss it.
    store.curMp = b->needMp - 0.01f;
    Hero()->mpChangeEvent.Invoke(static_cast<int>(store.curMp));
    EXPECT_TRUE(mask->ActiveSelf());
}

// A skill icon carries a large sign in its middle and a small second one low on its right
// (where scripts/art/icons.py draws them, as shares of the icon): the cooldown seconds and the
// cost badge leave both readable.
TEST_F(BattleBoardTest, TheCooldownSecondsAndTheCostBadgeLeaveTheSkillsSignsClear) {
    struct Box {
        float x0, y0, x1, y1;  // shares of the icon from its top-left corner
    };
    const Box large{0.27f, 0.23f, 0.73f, 0.69f}, small{0.65f, 0.67f, 0.87f, 0.89f};
    // Turns a rectangle into shares of the icon. World y grows upwards and the shares grow
    // downwards, so y is measured back from the icon's top: a rectangle level with the top edge
    // has y0 = 0.
    auto inIcon = [](const platform::RectTransform* icon, const platform::RectTransform* rt) {
        platform::Vec3 ic[4], c[4];
        icon->GetWorldCorners(ic);
        rt->GetWorldCorners(c);
        // Corners run from the lower left clockwise; shares measured from the icon's top left.
        const float w = ic[2].x - ic[0].x, h = ic[2].y - ic[0].y;
        return Box{(c[0].x - ic[0].x) / w, (ic[2].y - c[2].y) / h, (c[2].x - ic[0].x) / w, (ic[2].y - c[0].y) / h};
    };
    // Two boxes meet when they overlap on both axes. The comparisons are strict, so boxes that
    // only touch at an edge do not count.
    auto meets = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        BattleBoardSkillBtn* b = Button(id);
        const platform::RectTransform* icon = b->skillIconImg->GetGameObject()->GetRectTransform();
        const Box seconds = inIcon(icon, b->cdTimeText->GetGameObject()->GetRectTransform());
        // The badge is the parent of the cost text, so its whole area is tested and not just the
        // number.
        const Box badge = inIcon(icon, b->needMpText->GetTransform()->Parent()->GetGameObject()->GetRectTransform());
        EXPECT_FALSE(meets(seconds, large));
        EXPECT_FALSE(meets(seconds, small));
        EXPECT_FALSE(meets(badge, large));
        EXPECT_FALSE(meets(badge, small));
    }
}

TEST_F(BattleBoardTest, TheMpStripHasOneDividerPerWholeMpAndRefreshesEveryFourthFrame) {
    BattleMpStrip* strip = At<BattleMpStrip>("BattleBoard/mpStrip");
    ASSERT_TRUE(strip);
    const float w = strip->progressBarImg->GetRectTransform()->SizeDelta().x;
    RoleStateValueMgr& store = HeroStore();
    // Only whole points get a divider, so 5.9 gives five.
    store.curMaxMp = 5.9f;
    strip->InitLineInProgressBar();
    ASSERT_EQ(strip->Lines().size(), 5u);
    // Positions are measured from the middle of the strip, in steps of a fifth of its width. The
    // fifth divider therefore lies at w / 2, the right end.
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(strip->Lines()[i - 1]->GetRectTransform()->AnchoredPosition().x, w / 5 * i - w / 2, 1e-3) << i;
    // The dividers of the earlier set-up are still children until a frame has passed, so the count
    // has to wait for it.
    host.Step();
    int dividers = 0;
    for (int i = 0; i < strip->GetTransform()->ChildCount(); ++i)
        dividers += strip->GetTransform()->GetChild(i)->GetGameObject()->Name() == "MpStripLine";
    EXPECT_EQ(dividers, 5) << "a second set-up replaces the first one's dividers";
    // Less than one whole point leaves no divider at all.
    store.curMaxMp = 0.9f;
    strip->InitLineInProgressBar();
    EXPECT_TRUE(strip->Lines().empty());

    store.curMaxMp = 6;
    store.curMp = 4.2f;
    host.Step(4);
    auto* text = At<platform::Text>("BattleBoard/mpNum/mpNumText");
    ASSERT_EQ(text->text, "4");
    store.curMp = 2.7f;
    int frames = 0;
    // Stops on the very frame that refreshes the text, so the frames counted after it start from a
    // known point. The limit of 8 ends the loop if no refresh comes.
    while (text->text != "2" && frames < 8) {
        host.Step();
        ++frames;
    }
    EXPECT_LE(frames, 4);
    // The fill uses the exact MP, 2.7 / 6 = 0.45, although the text shows 2.
    EXPECT_FLOAT_EQ(strip->progressBarImg->fillAmount, 2.7f / 6);
    store.curMp = 5.99f;
    host.Step(3);
    EXPECT_EQ(text->text, "2") << "three frames: not yet";
    host.Step();
    EXPECT_EQ(text->text, "5") << "floor, on the fourth";
}

TEST_F(BattleBoardTest, TheHerosBuffsShowIconsThatGoWithTheBuff) {
    BattleBoardBuffMgr* icons = At<BattleBoardBuffMgr>("BattleBoard/BattleBoardBuffMgr");
    ASSERT_TRUE(icons);
    ASSERT_EQ(BattleBoardBuffMgr::instance, icons);
    // The hero may already have buffs when the battle starts, so the checks compare with this
    // count and not with zero.
    const size_t before = icons->buffItems.size();
    platform::Time::SetTimeScale(1);
    auto custom = std::make_shared<BuffCustomData>();
    custom->value = 50;
    Hero()->GiveBuffByBuffConfig(BuffConfigMgr::instance().GetBuffConfigById(kShieldBuff), Hero(), custom);
    ASSERT_EQ(icons->buffItems.size(), before + 1);
    // Held as a reference so that the end of the test can see the icon destroyed.
    platform::Ref<BattleBoardBuffItem> icon = icons->buffItems.back();
    EXPECT_EQ(icon->GetTransform()->Parent(), icons->container.Get());
    EXPECT_EQ(icon->iconImg->sprite->path, "Texture/buff_icon/buff_shield");
    host.RunSeconds(3);
    // The mask shows the share of time left. The margin of 0.02 is 0.12 s of the six seconds.
    EXPECT_NEAR(icon->maskImg->fillAmount, 0.5f, 0.02f) << "3 of the shield's 6 seconds are left";
    // The shield used up by a hit: the buff ends and its icon goes.
    HitData hit;
    // 60 is more than the shield's 50, so one hit uses it up.
    hit.damage = hit.originDamage = 60;
    hit.type = DamageType::Real;
    // With both ends of the range at 1 there is no random spread and the damage stays 60.
    hit.minRamdomPercent = hit.maxRandomPercent = 1;
    Hero()->Hit(hit.damage, &hit);
    // The item leaves the list within the hit itself, while its object lasts until the next step.
    // That is why Complete can still be called on it below.
    EXPECT_EQ(icons->buffItems.size(), before);
    icon->Complete();  // a second end does nothing
    host.Step();
    EXPECT_FALSE(icon);
}

TEST_F(BattleBoardTest, TheStageLabelAndTheBoardsTop) {
    EXPECT_EQ(At<platform::Text>("BattleBoard/chapterLevelText")->text, "关卡1-1");
    platform::GameObject* top = Find("BattleBoard/boardTopPoint");
    ASSERT_TRUE(top);
    EXPECT_FLOAT_EQ(BattleBoard::instance->GetBottomBoardTopY(), top->GetTransform()->Position().y);
    // The marker is the board's top edge, which the background lays the road above.
    platform::Vec3 corners[4];
    Find("BattleBoard")->GetRectTransform()->GetWorldCorners(corners);
    // Corner 1 is the upper left, as the corners run clockwise from the lower left.
    EXPECT_FLOAT_EQ(corners[1].y, top->GetTransform()->Position().y);
}

}  // namespace
}  // namespace game::test
