#pragma once

#include <cstdint>

#include "rt/object.h"

/// For tools that inspect or adjust the game by name; the game itself never calls it.
///
/// A numeric static takes `value` if `set` is true, and cannot be read. A reference static is put into `out`,
/// null until it has been filled, and cannot be written. False when the keys name no static.
bool accessStaticField(const char* classKey, const char* fieldKey, JObj*& out, bool set, int32_t value);
