#pragma once
// The battle role component of the hero, the monsters and summoned roles.
#include <memory>

#include "platform/scene/Component.h"

namespace game {

class RoleStateValueMgr;

class RoleBase : public platform::Component {
public:
    std::shared_ptr<RoleStateValueMgr> roleStateValueMgr;

    // The store's death flag; a role without a store is not dead.
    virtual bool IsDie() const;
};

}  // namespace game
