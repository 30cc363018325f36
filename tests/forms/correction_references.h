// Made by make_passage_references.py beside this file (50-digit mpmath); do
// not edit. Angles and written corrections in tenths of a minute (kNone: no
// such line), straight-through results in degrees or nautical miles.
#pragma once

// Each row pairs one sextant sight's inputs with the lines its correction must write and the Ho
// worked without rounding between steps. The rows are plain positional lists, so their order
// follows the fields of CorrectionReference, and the including file must already have declared
// that type, kNone and Limb. In the first row 24828 + 5 - 27 gives the apparent 24806, and 24806 -
// 11 - 159 + 1 gives 24637, while 41.06028 degrees is about 24636.2 tenths: the rounded lines and
// the straight result can part by a tenth. That row must stay first, because a test takes it by
// index.
inline constexpr CorrectionReference kCorrectionReferences[] = {
    {"WorkedCaseUpperLimb", 24828, 0.5L, 2.4L, false, Limb::kUpper, 15.9L, 0.1L, 10, 1010, 5, -27,
     24806, -11, -159, 1, 24637, false, 41.06028115516804413008107L},
    {"SunLowerLimbFeet", 15100, -1.2L, 10L, true, Limb::kLower, 16.1L, 0.1L, 10, 1010, -12, -31,
     15057, -21, 161, 1, 15198, false, 25.33015237073228633006205L},
    {"StarNothingButRefraction", 36000, kNone, kNone, false, Limb::kCentre, kNone, kNone, 10, 1010,
     kNone, kNone, 36000, -6, kNone, kNone, 35994, false, 59.9904092106696498687394L},
    {"MoonLowerLimbLowAltitude", 1950, 0.0L, 3L, false, Limb::kLower, 15.2L, 56.4L, 25, 1020, 0,
     -30, 1920, -132, 152, 563, 2503, true, 4.171682630836717844191747L},
    {"ColdAndHighPressure", 7200, -0.3L, 15L, false, Limb::kUpper, 15.8L, 0.1L, -20, 1040, -3, -68,
     7129, -53, -158, 1, 6919, false, 11.53177716216149928023095L},
    {"JustAboveTheHorizon", 300, kNone, 2.0L, false, Limb::kLower, 16.0L, kNone, 10, 1010, kNone,
     -25, 275, -288, 160, kNone, 147, true, 0.2449822010391469425493576L},
    {"MoonUpperLimbHotAndLow", 27000, 2.0L, 50L, true, Limb::kUpper, 16.5L, 60.1L, 30, 990, 20, -69,
     26951, -9, -165, 426, 27203, false, 45.33806144898274807811236L},
    {"NearTheZenith", 52800, kNone, kNone, false, Limb::kNone, kNone, kNone, 10, 1010, kNone, kNone,
     52800, 0, kNone, kNone, 52800, false, 87.99944035650434045012146L},
    {"DipBelowTheHorizon", 20, kNone, 10L, false, Limb::kNone, kNone, kNone, 10, 1010, kNone, -56,
     -36, -346, kNone, kNone, -382, true, -0.6357359227627589396147323L},
    {"PlanetWithParallax", 20133, 1.0L, 6.5L, false, Limb::kCentre, kNone, 0.2L, 0, 1000, 10, -45,
     20098, -15, kNone, 2, 20085, false, 33.47396882611863161959439L},
};
