#pragma once

namespace game {

// A record that takes part in weighted draws.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;
    virtual int GetWeight() const = 0;
};

}  // namespace game
