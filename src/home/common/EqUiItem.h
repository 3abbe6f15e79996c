#pragma once
// The equipment cell of every equipment screen and tutorial: the piece's picture on its quality
// bottom, its sub-type mark and level, and a selection overlay. A press goes to the screen that
// filled the cell (IHandleEqUiItemBeClick). A cell names its object after its piece
// ("EqUiItem_<uuid>"), so a script presses a given piece by path.
#include <memory>
#include <string>

#include "data/model/EqData.h"
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class EqUiItem;

class IHandleEqUiItemBeClick {
public:
    virtual ~IHandleEqUiItemBeClick() = default;
    virtual void HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) = 0;
};

class EqUiItem : public platform::Component {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqUiItem/EqUiItem";
    static constexpr const char* kNamePrefix = "EqUiItem_";

    platform::Ref<platform::Image> eqImg;
    platform::Ref<platform::Image> bottomImg;
    platform::Ref<platform::Image> subTypeIconImg;
    platform::Ref<platform::Text> lvText;
    std::shared_ptr<EqData> eqData;
    platform::Ref<platform::Image> beSelectMask;
    bool isSelecting = false;
    Event<> onClick;
    bool canClick = true;

    EqUiItem() { SetWantsUpdate(false); }

    void UpdateData(std::shared_ptr<EqData> eqData1, IHandleEqUiItemBeClick* handler);
    void Refresh();
    void Clear() { eqData = nullptr; }
    virtual void SwitchSelectState(bool isSelected);
    virtual void OnClick();
    void OnEqEnhance(const std::shared_ptr<EqData>& eqData1);

    // The screen told about clicks; null once a handler that is an engine object is gone.
    IHandleEqUiItemBeClick* eqUiItemBeClickHandler() const;
    int Uuid() const { return eqData && eqData->userItem ? eqData->userItem->uuId : -1; }
    bool SameUuid(const EqData* other) const {
        return other && other->userItem && eqData && eqData->userItem && other->userItem->uuId == eqData->userItem->uuId;
    }

private:
    IHandleEqUiItemBeClick* handler_ = nullptr;
    platform::Ref<platform::Object> handlerOwner_;  // set when the handler is an engine object
    std::string lvFormat_;                          // the level text as the template wrote it
};

// The cell of the quality-up board. While any of its three covers shows, it takes no clicks:
// beLockMask (the piece cannot serve the chosen target), maxQualityMask (no higher quality)
// and mask (a general cover that only code hides).
class EqUiItemForQualityUp : public EqUiItem {
public:
    static constexpr const char* kPrefabPath = "Prefab/EqUiItem/EqUiItemForQualityUp";

    platform::Ref<platform::GameObject> beLockMask;
    platform::Ref<platform::GameObject> maxQualityMask;
    platform::Ref<platform::GameObject> mask;

    void SwitchLockState(bool isLock);
    void SwitchSelectState(bool isSelected) override;
    void ShowHighestQualityMask();
    void ResumeState();
    void OnClick() override;
};

}  // namespace game
