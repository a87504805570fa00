#pragma once

#include "core/Units.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quenlor {

// Row = source unit, column = result unit. An empty cell means "the number read itself, with no
// multiplication". Every factor is the literal as published, never derived at run time: with 15
// digits shown, a derived factor would change the texts.
template <std::size_t N> using FactorTable = std::array<std::array<std::optional<double>, N>, N>;

inline constexpr std::nullopt_t same = std::nullopt;

// clang-format off
inline constexpr FactorTable<lengthUnitCount> lengthFactors{{
    // Metr        Dy          Calibr      Ar          Kossa       Yard                Mile            Cabelt       Ry
    {same,         39.370078,  3937.0078,  1.406074,   0.4032258,  1.09361329,         0.0005396654,   0.0045558,   0.0005396654},
    {0.0254,       same,       100,        0.035714,   0.010241,   0.0277777,          1.370750134E-05, 0.000115717, 1.370750134E-05},
    {0.01 * 0.0254, 0.01,      same,       0.00035714, 0.00010241, 0.000277777,        1.3707501E-07,  1.15717E-06, 1.3707501E-07},
    {0.7112,       28,         2800,       same,       0.286774193, 0.7777777,         0.00038381,     0.00324,     0.00038381},
    {2.48,         97.63779,   9763.779,   3.487,      same,       2.71216,            0.00133837,     0.0112984,   0.00133837},
    {0.9144,       36,         3600,       1.2857142,  0.36870967, same,               0.00049347,     0.004165831, 0.00049347},
    {1853,         72952.7559, 7295275.59, 2605.455,   747.17741,  1853 * 1.09361329,  same,           8.44191,     same},
    {219.5,        8641.73228, 864173.228, 308.63329,  88.5080645, 219.5 * 1.09361329, 0.11845655693,  same,        0.11845655693},
    {1853,         72952.7559, 7295275.59, 2605.455,   747.17741,  1853 * 1.09361329,  same,           8.44191,     same},
}};

inline constexpr FactorTable<massUnitCount> massFactors{{
    // Kilo     Gram    Lot         Funt            Unc             Karat
    {same,      1000,   78.125,     2.4419428,      35.2733686,     5000},
    {0.001,     same,   0.078125,   0.0024419428,   0.0352733686,   5},
    {0.0128,    12.8,   same,       0.0312568679,   0.4514991181,   64},
    {0.40951,   409.51, 31.9929,    same,           14.4447971,     2047.55},
    {0.02835,   28.35,  2.21484375, 0.0692290786,   same,           141.75},
    {0.0002,    0.2,    0.015625,   0.000488388561, 0.007054673721, same},
}};

inline constexpr FactorTable<speedUnitCount> speedFactors{{
    // km4              ms          uz
    {same,              0.277778,   0.54042412451362},
    {3.6,               same,       1.9455252918288},
    {1.8503985196812,   0.514,      same},
}};
// clang-format on

} // namespace quenlor
