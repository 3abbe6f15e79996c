#include "data/svr/EqSvr.h"

namespace game {

std::optional<std::vector<ItemData>> EqSvr::ResolveEq(const std::vector<std::shared_ptr<EqData>>&) {
    return std::nullopt;
}

std::optional<std::vector<ItemData>> EqSvr::ResolveNEqInUserItemList(const std::vector<std::shared_ptr<UserItem>>&) {
    return std::nullopt;
}

}  // namespace game
