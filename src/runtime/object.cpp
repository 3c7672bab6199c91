#include "brelmix/Object.hpp"

namespace brelmix {

Object::~Object() = default;

}  // namespace brelmix
