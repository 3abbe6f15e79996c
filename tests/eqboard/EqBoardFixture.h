#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, started and
// taken home (a new game: the three starting pieces and the first sword), with a test screen: an
// overlay canvas "EqBoardScreen" that the boards are built on from their templates, so cells
// and tags are pressed by path as a player presses them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "../config/ConfigTestSupport.h"
#include "data/svr/EqSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "home/common/EqUiItem.h"
#include "home/equipment/EqDisplayBoard.h"
#include "platform/audio/Audio.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace game::test {

class EqBoardFixture : public GameFixture {
public:
    static constexpr const char* kScreen = "EqBoardScreen";
    static constexpr const char* kClickClip = "Audio/Effect/click";
    static constexpr const char* kChangeEqClip = "Audio/Effect/change_eq";

protected:
    void SetUp() override {
        SetUpGame("eqboard");
        ASSERT_TRUE(host.LoadScene("Init"));
        // The prologue and the tutorials would cover or take over the screens under test.
        SkipNewPlayerGuidance(host);
        ASSERT_TRUE(host.RunUntil([] {
            return platform::SceneManager::ActiveSceneName() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene();
        }, 600));
        screen = platform::GameObject::CreateUi(kScreen);
        screen->AddComponent<platform::Canvas>();
        host.Step();
    }
    void TearDown() override {
        TearDownGame();
    }

    // A board from its template on the test screen, near the bottom as the screens place it;
    // built (Init) unless told otherwise.
    template <class Board>
    Board* MakeBoard(bool init = true) {
        platform::GameObject* go = platform::Templates::Instantiate(Board::kPrefabPath, screen->GetTransform());
        EXPECT_TRUE(go);
        if (!go) return nullptr;
        go->GetRectTransform()->SetAnchoredPosition({0, -250});
        auto* board = go->GetComponent<Board>();
        if (board && init) board->Init();
        host.Step();
        return board;
    }

    std::string BoardPath(const EqDisplayBoard* board) const {
        return std::string(kScreen) + "/" + board->GetGameObject()->Name();
    }
    std::string CellPath(const EqDisplayBoard* board, int uuid) const {
        return BoardPath(board) + "/scrollView/EqItemContainer/" + EqUiItem::kNamePrefix + std::to_string(uuid);
    }
    bool PressCell(const EqDisplayBoard* board, int uuid) { return host.Click(CellPath(board, uuid)); }
    bool PressTag(const EqDisplayBoard* board, int index) {
        return host.Click(BoardPath(board) + "/tagUnSelectBtnList_" + std::to_string(index));
    }
    platform::GameObject* TagLook(const EqDisplayBoard* board, bool selected, int index) {
        return host.GetEngine().FindByPath(BoardPath(board) + (selected ? "/tagSelectedBtnList_" : "/tagUnSelectBtnList_") +
                                           std::to_string(index));
    }
    template <class Cell = EqUiItem>
    Cell* CellOf(const EqDisplayBoard* board, int uuid) {
        platform::GameObject* go = host.GetEngine().FindByPath(CellPath(board, uuid));
        return go && !go->IsDestroying() ? go->GetComponent<Cell>() : nullptr;
    }

    static std::shared_ptr<EqUserItem> Gain(int id, int level = 1) {
        auto piece = EqSvr::instance().GainUserEqItem(id, level);
        EXPECT_TRUE(piece) << id;
        return piece;
    }
    static int Uuid(const std::shared_ptr<EqUserItem>& piece) { return piece ? piece->uuId : -1; }
    // The new game's sword (20001), which the board lists.
    static std::shared_ptr<UserItem> FirstSword() { return EqSvr::instance().GetCurWearWeaponUserEqItem(); }

    // The item ids of a board's live cells in grid order.
    static std::vector<int> GridIds(EqDisplayBoard* board) {
        std::vector<int> ids;
        platform::Transform* grid = board->EqItemContainer.Get();
        for (int i = 0; i < grid->ChildCount(); ++i) {
            platform::GameObject* go = grid->GetChild(i)->GetGameObject();
            if (go->IsDestroying()) continue;
            if (auto* cell = go->GetComponent<EqUiItem>(); cell && cell->eqData) ids.push_back(cell->eqData->itemId);
        }
        return ids;
    }
    static std::vector<std::string> OneShots() {
        std::vector<std::string> clips;
        for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot)) clips.push_back(r.clip);
        return clips;
    }

    platform::GameObject* screen = nullptr;
};

}  // namespace game::test
