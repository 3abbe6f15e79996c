#pragma once
// The silver chest's ten draws: one card turns every 0.5 s of game time; a tap while they turn
// opens the rest at once; once all are open a tap closes the page, followed by the refund of
// the pieces resolved at once, when there was any. Fewer items than cards turn only as many
// cards as there are items; the others stay hidden.
#include <optional>
#include <vector>

#include "data/model/ItemData.h"
#include "home/main/ShopPageOpenGoldChestCard.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopPageOpenSilverChestPage : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopPageOpenSilverChestPage";
    static constexpr float kCardInterval = 0.5f;
    static constexpr float kBlinkSeconds = 0.6f;

    std::vector<platform::Ref<ShopPageOpenGoldChestCard>> shopPageOpenChestCardList;
    std::vector<ItemData> rewardList;
    std::optional<std::vector<ItemData>> resolveNormalEqGetItemList;
    platform::Ref<platform::Button> fullScreenBtn;
    platform::Ref<platform::Text> clickToContinueText;
    int curOpenCardIndex = 0;

    ShopPageOpenSilverChestPage() { SetWantsUpdate(false); }

    void UpdateData(const std::vector<ItemData>& rewardList1, const std::optional<std::vector<ItemData>>& resolveEqGetItemList);
    void CompleteImmediately();
    void PickCardComplete();
    void ShowClickToContinueText();
    void ClosePage();
    // The cards that carry an item: the first min(cards, items).
    int OpenCardCount() const;
    bool IsAllOpened() const { return allOpened_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One step of the card-opening routine.
    void AutoOpenCard(int index);

    platform::WaitHandle openRoutine_;
    bool allOpened_ = false;
};

}  // namespace game
