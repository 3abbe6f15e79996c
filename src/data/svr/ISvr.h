#pragma once
// What every player service offers the service hub.
namespace game {

class ISvr {
public:
    virtual ~ISvr() = default;
    virtual void Init() = 0;
    virtual void LoadLocalData() = 0;
    virtual void SaveLocalData() = 0;
};

}  // namespace game
