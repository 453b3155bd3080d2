// The double in a fuzz input's first eight bytes, when it is finite.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

inline std::optional<double> finiteDouble(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double)) return std::nullopt;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
