#pragma once

#include <QHashFunctions>

#include <cstddef>
#include <tuple>

namespace kit {

// The hash of a kept look: of every field its fields() lists, the same that its == compares.
template <class Look> size_t hashFields(const Look& look, size_t seed)
{
    return std::apply([seed](const auto&... field) { return qHashMulti(seed, field...); }, look.fields());
}

} // namespace kit
