#include "platform/core/Object.h"

namespace platform {

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::LifeBlock>()), id_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace platform
