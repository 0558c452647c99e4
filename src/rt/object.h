#pragma once

#include <cstdint>

/// The root of every class of the game. It offers access to a class's own fields by their keys.
class JObj {
public:
    constexpr JObj() = default;
    JObj(const JObj&) = default;
    JObj& operator=(const JObj&) = default;
    virtual ~JObj() = default;

    /// The reference field of that key; null when there is none.
    virtual JObj* getField(const char* /*key*/) { return nullptr; }

    /// Stores into the primitive field of that key; false when there is none.
    virtual bool setField(const char* /*key*/, int32_t /*value*/) { return false; }
};
