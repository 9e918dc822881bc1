#pragma once

#include "kit/Form.h"

#include <QLatin1String>

#include <array>
#include <cstddef>
#include <utility>

namespace registers {

// The control of this design name and kind; a name missing from the form throws kit::FormError
// naming it. Looked up once, as the window is built, so by its text.
template <class T> T& control(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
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

} // namespace registers
