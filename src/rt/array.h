#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "rt/exception.h"
#include "rt/object.h"

/// A zero-filled array of fixed length whose every index is checked. It is a value: a copy has elements
/// of its own. As with std::vector, `JArr<int>(3)` has three elements and `JArr<int>{3}` has one.
template <typename T>
class JArr : public JObj {
public:
    /// The number of elements; for reading only.
    int32_t length = 0;

    constexpr JArr() = default;
    explicit JArr(int32_t count) : length(count), storage(allocate(count)) {}
    JArr(std::initializer_list<T> values) : JArr(std::span<const T>(values)) {}
    explicit JArr(std::span<const T> values) : JArr(static_cast<int32_t>(values.size())) {
        std::copy(values.begin(), values.end(), begin());
    }
    JArr(const JArr& other) : JArr(std::span<const T>(other.begin(), other.end())) {}
    JArr(JArr&& other) noexcept : length(std::exchange(other.length, 0)), storage(std::move(other.storage)) {}
    ~JArr() override = default;

    JArr& operator=(JArr other) noexcept {
        std::swap(length, other.length);
        storage.swap(other.storage);
        return *this;
    }

    static JArr fromList(std::initializer_list<T> values) { return JArr(values); }

    T& at(int32_t index) {
        checkIndex(index, length);
        return data()[index];
    }
    const T& at(int32_t index) const {
        checkIndex(index, length);
        return data()[index];
    }
    T& operator[](int32_t index) { return at(index); }
    const T& operator[](int32_t index) const { return at(index); }

    T* data() { return storage.get(); }
    const T* data() const { return storage.get(); }
    T* begin() { return data(); }
    T* end() { return data() + length; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + length; }

    void fill(const T& value) { std::fill(begin(), end(), value); }

    bool operator==(const JArr& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

    /// The key is a decimal index. Answers for elements that are objects or point at objects.
    JObj* getField(const char* key) override {
        T* element = elementByKey(key);
        return element ? asObject(*element) : nullptr;
    }

    /// The key is a decimal index. Answers for elements that are numbers or booleans.
    bool setField([[maybe_unused]] const char* key, [[maybe_unused]] int32_t value) override {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (T* element = elementByKey(key)) {
                *element = static_cast<T>(value);
                return true;
            }
        }
        return false;
    }

private:
    static std::unique_ptr<T[]> allocate(int32_t count) {
        if (count < 0) throwNegativeArraySize();
        return std::make_unique<T[]>(static_cast<size_t>(std::max(count, 1)));
    }

    template <typename Element>
    static JObj* asObject([[maybe_unused]] Element& element) {
        if constexpr (std::is_base_of_v<JObj, Element>) {
            return const_cast<std::remove_const_t<Element>*>(&element);
        } else if constexpr (requires { *element; }) {
            return element ? asObject(*element) : nullptr;
        } else {
            return nullptr;
        }
    }

    T* elementByKey(const char* key) {
        const long index = std::strtol(key, nullptr, 10);
        return index >= 0 && index < length ? data() + index : nullptr;
    }

    std::unique_ptr<T[]> storage;
};

using Bytes = JArr<signed char>;

/// The same bytes as 0..255, the form that decoders and hashes take.
inline std::span<const uint8_t> unsignedBytes(const Bytes& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.length)};
}
