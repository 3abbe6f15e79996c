#pragma once
// A source of a remaining time in whole seconds, read by RemainTimeCountDownText.
namespace game {

class IGetRemainTime {
public:
    virtual ~IGetRemainTime() = default;
    virtual int GetRemainTime() = 0;
};

}  // namespace game
