#pragma once
// A page or component the main page shows and hides with its tabs.
namespace game {

class IShowAndHide {
public:
    virtual ~IShowAndHide() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
