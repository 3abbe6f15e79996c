#pragma once
// The account: user id, hero level and experience, audio switches, adverts watched; the login
// to the game server and the level-ups.
#include <memory>
#include <string>
#include <vector>

#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserData.h"
#include "data/svr/UserItem.h"
#include "data/svr/UserLevelUpData.h"

namespace game {

class UserSvr : public ISvr {
public:
    static UserSvr& instance();
    static void ResetInstance();

    static constexpr const char* LOGIN_PATH = "/users/login";
    static constexpr const char* REGISTER_PATH = "/users/register";
    // Guards IncreaseExp against a table whose rows need little or nothing.
    static constexpr int MAX_LEVEL_UP_PER_GAIN = 21;
    // No id the game or its server makes is longer; a saved one that is counts as damaged.
    static constexpr size_t kMaxUserIdLength = 64;
    static bool IsUsableUserId(const std::string& id);

    UserData userData;

    // Also points the analytics at this account.
    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // Makes a user id when the record has none, then logs in.
    void TryLogin();
    // Posts the login and returns at once; nobody waits for the answer.
    void Login();
    // Nothing in the game calls it.
    void Register();

    bool IsFirstTimeOpenGame() const { return userData.isFirstTimeLogin; }
    const std::string& GetUserId() const { return userData.userId; }
    int GetCurLevel() const { return userData.level; }
    int GetCurExp();
    int GetCurCoin();
    int GetCurDiamond();

    bool isBgmOn() const { return userData.isBgmOn; }
    bool isAudioEffectOn() const { return userData.isAudioEffectOn; }
    // Both save all services and return the new value; only the music raises an event.
    bool SwitchBgm();
    bool SwitchEffectAudio();

    // Adds experience and levels up, one UserLevelUp however many levels. Does not save.
    void IncreaseExp(int num);
    // Null data does nothing. Saves all services.
    void ReceiveUserLevelUpDiamondReward(const UserLevelUpData* data, bool isAcceptMultiple);
    // A rewarded advert completed. Does not save.
    void SeeOnceAd() { userData.totalSeeAdTime += 1; }
    // Saves all services.
    std::vector<ItemData> ReceiveGiftFromWarrior();

    // Unused by the game: coin, diamond or experience straight into their stacks.
    void GainMoneyOrExp(const ItemData& itemData);
    std::shared_ptr<UserItem> GetMoneyOrExpUserItem(int itemId);
    bool TryReduceCoin(int num);
    bool TryReduceDiamond(int num);
};

}  // namespace game
