#pragma once
// The battle role component of the hero, the monsters and summoned roles.
#include "platform/scene/Component.h"

namespace game {

class RoleBase : public platform::Component {
public:
    // Reads the property store's death flag once the store is attached to roles.
    virtual bool IsDie() const { return false; }
};

}  // namespace game
