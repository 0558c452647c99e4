/*
 * Finds a static by its class key and then its field key. `out` keeps its old value for a numeric
 * static or an unknown key, and `set` is ignored for a reference.
 */
#include "registry/static_fields.h"

#include <algorithm>

#include "registry/static_field.h"

bool accessStaticField(const char* classKey, const char* fieldKey, JObj*& out, bool set, int32_t value) {
    const auto keyed = std::ranges::find(keyedClasses(), classKey, &KeyedClass::key);
    if (keyed == keyedClasses().end()) return false;
    const auto field = std::ranges::find(keyed->fields, fieldKey, &StaticField::key);
    if (field == keyed->fields.end()) return false;

    if (field->kind == StaticField::Reference) {
        out = field->get();
    } else if (set) {
        field->set(value);
    }
    return true;
}
