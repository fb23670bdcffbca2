#pragma once

#include <cstddef>

// True when each row of `table` stands at the index of its own `row` value, so
// that indexing the table by a class's enum value finds that class's row. A
// table a row short ends in a row of zeros, which fails this as well.
template <typename Table>
constexpr bool rowsInOrder(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].row) != i)
            return false;
    return true;
}
