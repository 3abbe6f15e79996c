/*
 * Runs the player's account: the user id and login, the sound switches, the level, and gains and
 * costs of coins, diamonds and experience. UserData holds the id, level and settings, while the
 * three amounts live in stacks owned by ItemSvr. Loading settles the id first and then logs in
 * with it. Experience gained passes through IncreaseExp, which turns it into levels and announces
 * them. Gaining and reducing money do not save by themselves, so the caller has to.
 */
#include "data/svr/UserSvr.h"

#include <climits>

#include "data/config/GameConfig.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/HeroPropertySvr.h"
#include "data/svr/HttpResponseData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/HttpMgr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "foundation/UuidUtil.h"
#include "framework/AnalysisMgr.h"

namespace game {

namespace {

// The hero's battle value as the hero service has it. It keeps no computed value yet (-1):
// read as 0 until it does.
int HeroBattleValue() {
    int value = HeroPropertySvr::instance().curBattleValue;
    return value < 0 ? 0 : value;
}

int OfflineCoinPerMinute() { return OfflineEarnSvr::instance().GetOfflineEarnRate().coinPerMinute; }

// Ore is half the coin rate with the fraction dropped: 25 coins give 12 ore.
int OreOf(int coinPerMinute) { return static_cast<int>(static_cast<float>(coinPerMinute) * 0.5f); }

void LogServerFail(int code, const std::string& msg) {
    DebugLogUtil::LogWarning(Format("fail, code is {0}, msg is {1}", {std::to_string(code), msg}));
}

// Callers name T, since it cannot be deduced from a lambda. Refusals and errors share one handler
// that only logs, so a failed request changes nothing in the account.
template <class T>
std::shared_ptr<WebCallBack<T>> CallBackWith(std::function<void(const BaseResult<T>&)> onSucess) {
    auto callback = std::make_shared<WebCallBack<T>>();
    callback->sucess = std::move(onSucess);
    callback->fail = LogServerFail;
    callback->error = LogServerFail;
    return callback;
}

}  // namespace

UserSvr& UserSvr::instance() {
    static UserSvr svr;
    return svr;
}

// Assigns into the same object, so references to the service stay valid while its state starts
// over.
void UserSvr::ResetInstance() { instance() = UserSvr(); }

void UserSvr::Init() {
    // Set before loading, because loading already logs in. The lambdas ask the service at each
    // call and so see an id that changed later.
    AnalysisMgr::account.getUserId = [] { return UserSvr::instance().GetUserId(); };
    AnalysisMgr::account.isFirstTimeOpenGame = [] { return UserSvr::instance().IsFirstTimeOpenGame(); };
    LoadLocalData();
}

void UserSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserData>(SaveDataPath::USER_DATA_SAVE_PATH)) {
        userData = std::move(*record);
        // The record may have been saved during the first session with the flag still true; a
        // record that loads is by definition not a first login.
        userData.isFirstTimeLogin = false;
    } else {
        userData = UserData();
        // Only a new game opens for the first time; a saved game that lost this file does not.
        if (SvrStore::IsNewGame()) userData.Init();
    }
    if (!IsUsableUserId(userData.userId)) {
        // The id ties the player to the server's records: losing it is never silent.
        if (!SvrStore::IsNewGame())
            DebugLogUtil::LogError(Format("{0}: the saved game has no usable user id ({1} bytes); a new id is made",
                                          {SaveDataPath::USER_DATA_SAVE_PATH, std::to_string(userData.userId.size())}));
        // TryLogin makes a new id only when this one is empty, so an id that is too long has to be
        // cleared here.
        userData.userId.clear();
    }
    TryLogin();
}

// The length is counted in bytes, not characters.
bool UserSvr::IsUsableUserId(const std::string& id) { return !id.empty() && id.size() <= kMaxUserIdLength; }

void UserSvr::SaveLocalData() {
    DebugLogUtil::Log("save " + SaveDataPath::USER_DATA_SAVE_PATH);
    StoreUtil::Save(SaveDataPath::USER_DATA_SAVE_PATH, userData);
}

void UserSvr::TryLogin() {
    if (userData.userId.empty()) {
        // The new id is in memory only at this point; a later SaveLocalData writes it.
        userData.userId = UuidUtil::GenUuId();
        DebugLogUtil::Log("gen userId => " + userData.userId);
    }
    Login();
}

void UserSvr::Login() {
    // HttpMgr hands only a responseCode of 0 to the success handler; refusals go to fail.
    auto callback = CallBackWith<HttpNoResponseData>([](const BaseResult<HttpNoResponseData>&) {
        DebugLogUtil::Log("user -> 登录成功");
        // Read when the answer arrives, so listeners get the id held at that moment.
        SvrEvent::UserSignInSuccess.Invoke(UserSvr::instance().userData.userId);
    });
    HttpMgr::instance->Post<HttpNoResponseData>(LOGIN_PATH, StringDict{{"userId", userData.userId}}, callback);
}

void UserSvr::Register() {
    auto callback = CallBackWith<HttpRegisterData>([](const BaseResult<HttpRegisterData>& result) {
        UserSvr& svr = UserSvr::instance();
        // Has to be stored before Login, which sends the id found in userData.
        svr.userData.userId = result.GetData().userId;
        DebugLogUtil::Log("user -> 注册成功");
        svr.Login();
    });
    HttpMgr::instance->Post<HttpRegisterData>(REGISTER_PATH, StringDict{}, callback);
}

// These three read the stacks at each call, so there is no second copy of an amount to keep in
// step.
int UserSvr::GetCurExp() { return ItemSvr::instance().GetExpUserItem()->num; }
int UserSvr::GetCurCoin() { return ItemSvr::instance().GetCoinUserItem()->num; }
int UserSvr::GetCurDiamond() { return ItemSvr::instance().GetDiamondItem()->num; }

bool UserSvr::SwitchBgm() {
    userData.isBgmOn = !userData.isBgmOn;
    // Saved before the event, so listeners run when the new setting has already been handed to the
    // save.
    MainSvr::instance().SaveAllLocalData();
    SvrEvent::BgmSwitch.Invoke(userData.isBgmOn);
    return userData.isBgmOn;
}

// Raises no event, unlike SwitchBgm; the caller learns the new state from the return value.
bool UserSvr::SwitchEffectAudio() {
    userData.isAudioEffectOn = !userData.isAudioEffectOn;
    MainSvr::instance().SaveAllLocalData();
    return userData.isAudioEffectOn;
}

// totalExp keeps the whole sum, while the stack pays for each level. With 30 in the stack, a gain
// of 100 and needs of 50 and then 60, 130 falls to 80 and then 20, which makes two levels.
void UserSvr::IncreaseExp(int num) {
    userData.totalExp += num;
    auto& levels = HeroPropertyConfigMgr::instance();
    auto row = levels.GetHeroPropertyConfigByLevel(userData.level);
    // Without a table nothing can be left: the experience only piles up.
    int need = row ? row->exp : INT_MAX;
    // The reward is read before the loop raises the level; afterwards the row would be that of
    // another level.
    int getDiamondNum = row ? row->getDiamondNum : 0;
    int acceptMultiple = row ? row->diamondAcceptMultiple : 0;

    auto stack = ItemSvr::instance().GetExpUserItem();
    stack->AddNum(num);

    // Both "before" values must be taken ahead of the loop, or the window would show no
    // difference.
    int coinBefore = OfflineCoinPerMinute();
    int battleValueBefore = HeroBattleValue();

    int levelUps = 0;
    // An exact match is enough: a stack of 50 with a need of 50 levels up and leaves 0.
    while (stack->num >= need) {
        // Bounds the loop, for instance when rows ask for 0 experience. Levels already made stay,
        // and what is left in the stack is looked at again at the next gain.
        if (levelUps >= MAX_LEVEL_UP_PER_GAIN) {
            DebugLogUtil::LogError("IncreaseExp error, while count > 20");
            break;
        }
        ++levelUps;
        DebugLogUtil::Log("英雄升级");
        userData.level += 1;
        stack->num -= need;
        auto next = levels.GetHeroPropertyConfigByLevel(userData.level);
        need = next ? next->exp : INT_MAX;
    }
    if (levelUps == 0) return;

    UserLevelUpData data;
    data.curLevel = userData.level;
    data.battleValueBefore = battleValueBefore;
    data.battleValueAfter = HeroBattleValue();
    data.eachMinGetCoinBefore = coinBefore;
    data.eachMinGetCoinAfter = OfflineCoinPerMinute();
    data.eachMinGetOreBefore = OreOf(data.eachMinGetCoinBefore);
    data.eachMinGetOreAfter = OreOf(data.eachMinGetCoinAfter);
    data.getDiamondNum = getDiamondNum;
    data.acceptMultiple = acceptMultiple;
    // No diamonds are paid here; the event only carries the reward, and
    // ReceiveUserLevelUpDiamondReward pays it.
    SvrEvent::UserLevelUp.Invoke(data);
}

// Each call pays, so call it once per level-up. A reward of 50 with a multiple of 3 gives 150 when
// the multiple is accepted, otherwise 50. Null data gains and saves nothing.
void UserSvr::ReceiveUserLevelUpDiamondReward(const UserLevelUpData* data, bool isAcceptMultiple) {
    if (!data) return;
    int num = data->getDiamondNum;
    if (isAcceptMultiple) num *= data->acceptMultiple;
    ItemSvr::instance().GainItem(ItemData::InsDiamondItemData(num));
    MainSvr::instance().SaveAllLocalData();
}

std::vector<ItemData> UserSvr::ReceiveGiftFromWarrior() {
    std::vector<ItemData> gift{GameConfig::GitForWarrior};
    ItemSvr::instance().GainItem(gift);
    MainSvr::instance().SaveAllLocalData();
    // Already gained and saved; the returned list is for showing and must not be gained again.
    return gift;
}

// The change events carry the new total that AddNum returns, not the amount gained. Experience
// takes its own path because it may raise the level.
void UserSvr::GainMoneyOrExp(const ItemData& itemData) {
    ItemSvr& items = ItemSvr::instance();
    if (itemData.itemId == ItemIdEnum::Coin) {
        SvrEvent::CoinChange.Invoke(items.GetCoinUserItem()->AddNum(itemData.num));
    } else if (itemData.itemId == ItemIdEnum::Diamond) {
        SvrEvent::DIamondChange.Invoke(items.GetDiamondItem()->AddNum(itemData.num));
    } else if (itemData.itemId == ItemIdEnum::Exp) {
        IncreaseExp(itemData.num);
    }
    DebugLogUtil::Log(
        Format("获得{0} {1}", {ItemIdEnum::GetItemName(itemData.itemId), std::to_string(itemData.num)}));
}

std::shared_ptr<UserItem> UserSvr::GetMoneyOrExpUserItem(int itemId) {
    ItemSvr& items = ItemSvr::instance();
    if (itemId == ItemIdEnum::Coin) return items.GetCoinUserItem();
    if (itemId == ItemIdEnum::Diamond) return items.GetDiamondItem();
    if (itemId == ItemIdEnum::Exp) return items.GetExpUserItem();
    DebugLogUtil::LogError("user svr has not user item, item id:" + std::to_string(itemId));
    // The result is not null even for an unknown id: it is an empty stack outside the inventory,
    // so changes to it are not saved.
    auto detached = std::make_shared<UserItem>();
    detached->itemId = itemId;
    return detached;
}

namespace {
// All or nothing: a stack of 100 can pay 100 and end at 0, while a stack of 99 is refused with no
// change and no event. UserItem::TryReduceNum differs, as it refuses to reach 0.
bool TryReduce(const std::shared_ptr<UserItem>& stack, int num, IntEvent& changed) {
    if (stack->num < num) return false;
    stack->num -= num;
    changed.Invoke(stack->num);
    return true;
}
}  // namespace

bool UserSvr::TryReduceCoin(int num) { return TryReduce(ItemSvr::instance().GetCoinUserItem(), num, SvrEvent::CoinChange); }

bool UserSvr::TryReduceDiamond(int num) {
    return TryReduce(ItemSvr::instance().GetDiamondItem(), num, SvrEvent::DIamondChange);
}

}  // namespace game
