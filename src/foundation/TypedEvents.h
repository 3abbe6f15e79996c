#pragma once
// The event classes with fixed argument types that channels and objects use as their events.
// Objects pass as plain pointers for the length of a raise; a listener that keeps one across
// frames keeps a Ref. Equipment views and owned items pass as shared pointers.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Event.h"

namespace game {

enum class SceneEnum : int;
enum class PropertyTypeEnum : int;
enum class RedPointPos : int;
class MonsterBase;
class RoleBase;
class FlyProp;
class BulletBase;
struct EqData;
struct UserItem;
struct UserLevelUpData;
class WindowBase;

class BoolEvent : public Event<bool> {};
class IntEvent : public Event<int> {};
class FloatEvent : public Event<float> {};
class StringEvent : public Event<const std::string&> {};
class RolePropertyEvent : public Event<PropertyTypeEnum> {};
class MonsterEvent : public Event<MonsterBase*> {};
class RoleEvent : public Event<RoleBase*> {};
class FlyPropTouchRoleEvent : public Event<FlyProp*, RoleBase*> {};
class NewFlyPropTouchRoleEvent : public Event<BulletBase*, RoleBase*> {};
class BulletEvent : public Event<BulletBase*> {};
class EqEvent : public Event<std::shared_ptr<EqData>> {};
class EqListEvent : public Event<const std::vector<std::shared_ptr<EqData>>&> {};
class UserItemEvent : public Event<std::shared_ptr<UserItem>> {};
class RedPointPosEvent : public Event<RedPointPos> {};
class SceneEvent : public Event<SceneEnum> {};
class UserLevelUpEvent : public Event<const UserLevelUpData&> {};
class WindowEvent : public Event<WindowBase*> {};

}  // namespace game
