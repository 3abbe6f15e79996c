#include "battle/role/RoleBase.h"

#include "data/model/RoleStateValueMgr.h"

namespace game {

bool RoleBase::IsDie() const { return roleStateValueMgr && roleStateValueMgr->isDie(); }

}  // namespace game
