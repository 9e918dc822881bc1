#pragma once

#include "kit/Form.h"

#include <QLatin1String>

#include <array>
#include <cstddef>
#include <utility>

namespace shared {

// One control of the form by its design name, for the parts that resolve their controls once; a
// name missing from the form throws kit::FormError naming it.
template <class T> T& resolvedControl(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

// The same for a control a table's row may not have: no name, no control.
template <class T> T* resolvedOptionalControl(const kit::Form& form, const char* name)
{
    return name ? &resolvedControl<T>(form, name) : nullptr;
}

template <class Row, class Make, std::size_t... I>
std::array<Row, sizeof...(I)> resolvedRows(const Make& make, std::index_sequence<I...>)
{
    return {make(int(I))...};
}

// A fixed family of rows resolved in one go: row i is make(i). The rows hold references, so the
// table is built whole rather than filled in.
template <class Row, std::size_t N, class Make> std::array<Row, N> resolvedRows(const Make& make)
{
    return resolvedRows<Row>(make, std::make_index_sequence<N>{});
}

// What a part holds for a row of a fixed table, held in the table's order. Every row handed about
// is the table's own, so its place in the table is its index.
template <class Held, class Table, class Row>
decltype(auto) heldFor(Held& held, const Table& table, const Row& row)
{
    return held.at(std::size_t(&row - table.data()));
}

} // namespace shared
