#pragma once
// The account: user id, hero level and experience, audio switches, adverts watched.
// Level-ups, the audio switches and the server requests join here.
#include <string>

#include "data/svr/ISvr.h"
#include "data/svr/UserData.h"

namespace game {

class UserSvr : public ISvr {
public:
    static UserSvr& instance();
    static void ResetInstance();

    UserData userData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // Makes a user id when the record has none, then logs in.
    void TryLogin();
    // Stub: the "/users/login" post joins here with the server requests.
    void Login();
    // For now only counts the experience and adds it to the stack; the level-ups join here.
    void IncreaseExp(int num);

    bool IsFirstTimeOpenGame() const { return userData.isFirstTimeLogin; }
    const std::string& GetUserId() const { return userData.userId; }
    int GetCurLevel() const { return userData.level; }
};

}  // namespace game
