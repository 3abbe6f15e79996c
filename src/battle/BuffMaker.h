#pragma once
// A process-wide object with no state and no operations; kept so that code naming it links.
namespace game {

class BuffMaker {
public:
    static inline BuffMaker* const instance = new BuffMaker();
};

}  // namespace game
