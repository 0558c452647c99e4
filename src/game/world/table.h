#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>
#include <type_traits>

#include "rt/array.h"
#include "rt/exception.h"

/// A flat array of numbers, which is what the registry hands out, read by the game as rows with named fields.
template <typename Row, typename Cell = int32_t>
class Table : public JArr<Cell> {
    static_assert(std::has_unique_object_representations_v<Row> && sizeof(Row) % sizeof(Cell) == 0);
    static constexpr int32_t CellsPerRow = sizeof(Row) / sizeof(Cell);

public:
    Table() = default;
    explicit Table(int32_t count) : JArr<Cell>(count * CellsPerRow) {}
    explicit Table(std::span<const Row> contents) : Table(static_cast<int32_t>(contents.size())) {
        std::memcpy(this->begin(), contents.data(), contents.size_bytes());
    }
    Table(std::initializer_list<Row> contents) : Table(std::span(contents.begin(), contents.size())) {}

    int32_t rowCount() const { return this->length / CellsPerRow; }

    Row row(int32_t index) const {
        Row copy;
        std::memcpy(static_cast<void*>(&copy), this->begin() + firstCell(index), sizeof(Row));
        return copy;
    }

    void setRow(int32_t index, const Row& contents) {
        std::memcpy(this->begin() + firstCell(index), &contents, sizeof(Row));
    }

    /// The rows in order, each read as a copy.
    class RowRange {
    public:
        class Iterator {
        public:
            Iterator(const Table* over, int32_t at) : table(over), index(at) {}
            Row operator*() const { return table->row(index); }
            Iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return index != other.index; }

        private:
            const Table* table;
            int32_t index;
        };

        explicit RowRange(const Table* over) : table(over) {}
        Iterator begin() const { return {table, 0}; }
        Iterator end() const { return {table, table->rowCount()}; }

    private:
        const Table* table;
    };

    RowRange rows() const { return RowRange(this); }

private:
    int32_t firstCell(int32_t index) const {
        if (index < 0 || index >= rowCount()) throwArrayIndexOutOfBounds(index, rowCount());
        return index * CellsPerRow;
    }
};

/// An array of references, which is what the registry hands out, that owns the records behind them.
template <typename Record>
class Records : public JArr<Record*> {
public:
    Records() = default;
    explicit Records(int32_t count) : JArr<Record*>(count), records(std::make_unique<Record[]>(count)) {
        for (int32_t i = 0; i < count; ++i) JArr<Record*>::operator[](i) = &records[i];
    }

    Record& operator[](int32_t index) const { return *JArr<Record*>::operator[](index); }
    Record* begin() const { return records.get(); }
    Record* end() const { return records.get() + this->length; }

private:
    std::unique_ptr<Record[]> records;
};

/// The number that each name of an enumeration stands for: its own value, unless a tool has changed that
/// through the registry.
template <typename Name, int32_t Count, typename Number = int32_t>
struct Numbering {
    std::array<Number, Count> numbers{};

    constexpr Numbering() { std::iota(numbers.begin(), numbers.end(), 0); }
    Number& operator[](Name name) {
        checkIndex(static_cast<int32_t>(name), Count);
        return numbers[static_cast<size_t>(name)];
    }
};
