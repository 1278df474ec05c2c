#pragma once

// The extended-precision constants the dial's angles are computed with.
constexpr long double kTwoPi = 6.283185307179586477L;
constexpr long double kOneTwelfth = 0.083333333333333333336L;
constexpr long double kOneSixtieth = 0.016666666666666666667L;
constexpr long double kThreeHalvesPi = 4.712388980384689858L;
