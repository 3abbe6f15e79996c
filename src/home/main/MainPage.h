/*
 * Declares the home page component and the tab numbering it shares with its callers. One tab index
 * picks the same slot in the button, page, icon, label and sprite arrays, and bottomBtnCurIndex
 * names the slot now showing. The button and page references must be in place before Awake, which
 * attaches the listeners and looks up each page's show-and-hide interface.
 */
#pragma once
// The home page: the five bottom tabs with their gates, the start button, the left-side buttons
// and what the home page does after a battle. It is itself the page of the main tab.
#include <array>
#include <memory>
#include <vector>

#include "data/config/LevelConfig.h"
#include "foundation/Event.h"
#include "home/main/IShowAndHide.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class BattlePreparePageMain;
class MainPageBattleMgr;

// These values are array positions, so reordering the tabs means reordering every per-tab array as
// well.
struct MainPageBottomPageIndex {
    static constexpr int ACTIVITY_PAGE = 0;
    static constexpr int ROLE_PAGE = 1;
    static constexpr int MAIN_PAGE = 2;
    static constexpr int EQ_PAGE = 3;
    static constexpr int SHOP_PAGE = 4;
};

class MainPage : public platform::Component, public IShowAndHide {
public:
    // Has to stay one above the highest index: SHOP_PAGE is 4, so there are 5 slots.
    static constexpr int kTabCount = 5;
    using SpritePtr = std::shared_ptr<const platform::Sprite>;
    template <class T>
    using Refs = std::array<platform::Ref<T>, kTabCount>;

    // Set in Awake and cleared in OnDestroy, so it is null while no home page exists.
    static inline MainPage* instance = nullptr;

    platform::Ref<platform::Button> startBtn;
    platform::Ref<platform::Button> mainTaskBtn;
    platform::Ref<platform::Button> entrustTaskBtn;
    platform::Ref<platform::Button> packageWindowBtn;
    platform::Ref<platform::Button> quickOfflineEarnBtn;
    platform::Ref<platform::Button> addResBtn;
    Refs<platform::Button> bottomBtnList;
    Refs<platform::GameObject> bottomBtnPageGameObj;
    // Filled by Awake in tab order, with null for a tab that has no page; the pointers are not
    // owned.
    std::vector<IShowAndHide*> btnInterfaceList;
    // Starts on the main tab, so ShowPage(2) on a fresh page returns without restyling anything.
    // The initial look must therefore already show that tab as selected.
    int bottomBtnCurIndex = MainPageBottomPageIndex::MAIN_PAGE;
    SpritePtr bottomBtnBtnSelectBgsprite;
    SpritePtr bottomBtnBtnUnSelectBgsprite;
    Refs<platform::Image> bottomIconImgList;
    Refs<platform::Text> bottomIconTextList;
    std::array<SpritePtr, kTabCount> bottomIconSelectStateSpriteList;
    std::array<SpritePtr, kTabCount> bottomIconUnSelectStateSpriteList;
    Event<> bottomBtnSwitchEvent;
    platform::Ref<BattlePreparePageMain> battlePreparePage;
    platform::Ref<MainPageBattleMgr> mainPageBattleMgr;
    platform::Ref<platform::GameObject> topBarGameObj;
    platform::Ref<platform::Text> chapterNameText;
    // Null until Init runs, and afterwards too if the chapter id has no config.
    std::shared_ptr<ChapterConfig> chapterConfig;

    MainPage() { SetWantsUpdate(false); }

    void Init();
    void ShowPage(int index);
    void ShowPrepareBattlePage(std::shared_ptr<LevelConfig> appointLevelConfig, bool isGoGameImmediately);
    void TryOpenPrepareBattlePage();
    void OnPrepareBattlePageBackBtnClick();
    void Show() override;
    void Hide() override;
    void OnStartBtnClick();
    void HandleAfterGoMainPageAction();
    void InitLeftSideBtn();
    platform::Vec3 GetPackagePosition() const;
    platform::Button* GetEnhancePageBtn() const { return bottomBtnList[MainPageBottomPageIndex::EQ_PAGE].Get(); }
    platform::Vec3 GetStartBtnPos() const;
    void RemoveEvent() {}

    void OnMainTaskBtnClick();
    void OnEntrustTaskBtnClick();
    void OnPackageWindowBtnClick();
    void OnQuickOfflineEarnBtnClick();
    void OnAddResBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindEvent();
};

}  // namespace game
