#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/world/fields.h"
#include "rt/object.h"

/// A static of a game class under its key. Its kind follows from its type.
class StaticField {
public:
    enum Kind { Int, Byte, Boolean, Reference };

    template <typename Field>
    StaticField(std::string name, Field& field)
        : key(std::move(name)), kind(kindOf<Field>()), address(&field) {
        if constexpr (kindOf<Field>() == Reference) {
            getter = [](void* where) { return objectIn(*static_cast<Field*>(where)); };
        } else {
            setter = [](void* where, int32_t value) { storeField(*static_cast<Field*>(where), value); };
        }
    }

    /// For a reference.
    JObj* get() const { return getter(address); }
    /// For any other kind.
    void set(int32_t value) const { setter(address, value); }

    std::string key;
    Kind kind;

private:
    template <typename Field>
    static constexpr Kind kindOf() {
        if (std::is_base_of_v<JObj, Field> || requires(Field & field) { *field; }) return Reference;
        if (std::is_same_v<Field, bool>) return Boolean;
        return IsNarrowField<Field> ? Byte : Int;
    }

    template <typename Field>
    static JObj* objectIn(Field& field) {
        if constexpr (requires { *field; }) {
            return field ? &*field : nullptr;
        } else if constexpr (requires { field.data(); }) {
            // An array that has never been given its elements.
            return field.data() != nullptr ? &field : nullptr;
        } else {
            return &field;
        }
    }

    void* address;
    JObj* (*getter)(void*) = nullptr;
    void (*setter)(void*, int32_t) = nullptr;
};

struct KeyedClass {
    std::string key;
    std::vector<StaticField> fields;
};

/// Every static that has a key.
const std::vector<KeyedClass>& keyedClasses();
