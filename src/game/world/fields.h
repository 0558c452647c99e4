#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "game/world/mask.h"
#include "rt/exception.h"
#include "rt/object.h"
#include "rt/streams.h"

// A field is a boolean, a byte or something 32 bits wide: a number, an enumerator or a mask. These functions
// take fields in and out of streams and store into them by key, so a class need only list its fields.

template <typename Field>
constexpr int32_t fieldValue(const Field& field) {
    if constexpr (requires { field.bits; }) {
        return field.bits;
    } else {
        return static_cast<int32_t>(field);
    }
}

/// A boolean takes "is not zero", a byte the low eight bits.
template <typename Field>
constexpr void storeField(Field& field, int32_t value) {
    if constexpr (requires { field.bits; }) {
        field.bits = value;
    } else {
        field = static_cast<Field>(value);
    }
}

template <typename Field>
constexpr bool IsNarrowField = std::is_same_v<Field, bool> || sizeof(Field) == 1;

template <typename Field>
void writeField(JDataOutputStream& out, const Field& field) {
    if constexpr (IsNarrowField<Field>) {
        out.writeByte(fieldValue(field));
    } else {
        out.writeInt(fieldValue(field));
    }
}

template <typename Field>
void readField(JDataInputStream& in, Field& field) {
    storeField(field, IsNarrowField<Field> ? in.readByte() : in.readInt());
}

/// `fields` comes from std::tie.
template <typename... Fields>
void writeFields(JDataOutputStream& out, const std::tuple<Fields&...>& fields) {
    std::apply([&](const auto&... field) { (writeField(out, field), ...); }, fields);
}

template <typename... Fields>
void readFields(JDataInputStream& in, const std::tuple<Fields&...>& fields) {
    std::apply([&](auto&... field) { (readField(in, field), ...); }, fields);
}

/// One section of a saved game: a failure is printed, and does not keep the next section from its turn.
template <typename... Fields>
void writeSection(JDataOutputStream& out, const std::tuple<Fields&...>& fields) {
    printingExceptions([&] { writeFields(out, fields); });
}

template <typename... Fields>
void readSection(JDataInputStream& in, const std::tuple<Fields&...>& fields) {
    printingExceptions([&] { readFields(in, fields); });
}

/// A field under its key.
class KeyedField {
public:
    template <typename Field>
    constexpr KeyedField(std::string_view name, Field& target)
        : key(name),
          field(&target),
          setter([](void* address, int32_t value) { storeField(*static_cast<Field*>(address), value); }) {}

    void set(int32_t value) const { setter(field, value); }

    std::string_view key;

private:
    void* field;
    void (*setter)(void*, int32_t);
};

struct KeyedObject {
    std::string_view key;
    JObj* object;
};

/// The body of a `JObj::setField`.
inline bool setByKey(std::string_view key, int32_t value, std::initializer_list<KeyedField> fields) {
    for (const KeyedField& field : fields) {
        if (field.key != key) continue;
        field.set(value);
        return true;
    }
    return false;
}

/// The body of a `JObj::getField`.
inline JObj* getByKey(std::string_view key, std::initializer_list<KeyedObject> objects) {
    for (const KeyedObject& candidate : objects) {
        if (candidate.key == key) return candidate.object;
    }
    return nullptr;
}
