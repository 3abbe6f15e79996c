#pragma once
// Anything timed whose remaining share a HUD mask shows: remaining and total seconds.
namespace game {

class IGetSecAndTotalSec {
public:
    virtual ~IGetSecAndTotalSec() = default;
    virtual float GetSec() const = 0;
    virtual float GetTotalSec() const = 0;
};

}  // namespace game
