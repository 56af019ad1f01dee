// The constant tables of the cycle calculation: letter orders, month lengths,
// the three sixty-pair cycles, the hour codes, organ names, point labels and
// the point positions on the finger photographs. Everything here is
// compile-time data; the steps, the summary lines and the point selection
// read it and nothing ever writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvaro::CycleTables {

// Stems: the first five (A D E H L) and the last five (B C F G K) form the two
// polarity halves; likewise the first six and last six branches.
inline constexpr std::string_view StemOrder = "ADEHLBCFGK";
inline constexpr std::string_view BranchOrder = "adehlibcfgkj";
inline constexpr std::string_view PointDigits = "12345";

// Indexed by month 1..12; entry 0 is never read.
inline constexpr std::array<std::int32_t, 13> MonthLengths{0,  31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

// Sixty two-letter pairs each, entry k at letters 2k and 2k+1.
inline constexpr std::string_view YearPairs =
    "GeHfKgLhFiEjCkDlBaAb"
    "GcHdKeLfFgEhCiDjBkAl"
    "GaHbKcLdFeEfCgDhBiAj"
    "GkHlKaLbFcEdCeDfBgAh"
    "GiHjKkLlFaEbCcDdBeAf"
    "GgHhKiLjFkElCaDbBcAd";
inline constexpr std::string_view MonthPairs =
    "AlGaHbKcLdFeEfCgDhBi"
    "AjGkHlKaLbFcEdCeDfBg"
    "AhGiHjKkLlFaEbCcDdBe"
    "AfGgHhKiLjFkElCaDbBc"
    "AdGeHfKgLhFiEjCkDlBa"
    "AbGcHdKeLfFgEhCiDjBk";
inline constexpr std::string_view DayPairs =
    "DdBeAfGgHhKiLjFkElCa"
    "DbBcAdGeHfKgLhFiEjCk"
    "DlBaAbGcHdKeLfFgEhCi"
    "DjBkAlGaHbKcLdFeEfCg"
    "DhBiAjGkHlKaLbFcEdCe"
    "DfBgAhGiHjKkLlFaEbCc";

// Five days of twelve two-hour periods, entry k = 12 d + h at characters 3k..3k+2.
inline constexpr std::string_view HourCodes =
    "Fa2Eb2Cc3Dd3Be4Af4Gg5Hh5Ki1Lj1Kk2Ll2"
    "Ca3Db3Bc4Ad4Ge5Hf5Kg1Lh1Fi2Ej2Fk3El3"
    "Ba4Ab4Gc5Hd5Ke1Lf1Fg2Eh2Ci3Dj3Ck4Dl4"
    "Ga5Hb5Kc1Ld1Fe2Ef2Cg3Dh3Bi4Aj4Bk5Al5"
    "Ka1Lb1Fc2Ed2Ce3Df3Bg4Ah4Gi5Hj5Gk1Hl1";

// In BranchOrder: the organ of a letter is the entry at its small form's position.
inline constexpr std::array<std::string_view, 12> MeridianNames{
    "Lung",         "Spleen",          "Heart",   "Kidney",          "Liver",
    "Pericardium",  "Large Intestine", "Stomach", "Small Intestine", "Urinary Bladder",
    "Gall Bladder", "Triple Heater"};

// Labels of the sixty points, three characters each; a two-character label
// keeps its trailing blank, which is shown wherever the label is.
inline constexpr std::string_view PointCodes =
    "A14A11A10A9 A5 D1 D2 D3 D5 D9 E13E11E9 E6 E4 H2 H3 H4 H7 H10"
    "L1 L2 L3 L5 L9 I13I11I9 I7 I5 B1 B2 B3 B5 B10C43C44C42C40C35"
    "F1 F2 F3 F5 F8 G70G69G68G64G43K34K33K32K29K25J1 J2 J3 J6 J11";

inline constexpr int PointCount = 60;

// Positions of each point in the 490 x 418 picture of a picture window, point
// k = 5 * branch position + digit position. The right-hand tables are separate
// measurements of the mirrored photographs and are used as they stand.
struct PointCoordinateTables {
    std::array<std::int32_t, PointCount> LeftX;
    std::array<std::int32_t, PointCount> LeftY;
    std::array<std::int32_t, PointCount> RightX;
    std::array<std::int32_t, PointCount> RightY;
};

inline constexpr int PictureWidth = 490;
inline constexpr int PictureHeight = 418;

// clang-format off
inline constexpr PointCoordinateTables PointCoordinates{
        .LeftX = {{
        33, 42, 46, 48, 53,  //
        213, 218, 218, 218, 218,  //
        99, 110, 114, 118, 128,  //
        250, 256, 253, 253, 252,  //
        182, 180, 183, 182, 179,  //
        66, 71, 83, 86, 91,  //
        439, 439, 438, 437, 434,  //
        304, 306, 307, 309, 314,  //
        374, 373, 370, 369, 365,  //
        237, 237, 239, 243, 246,  //
        270, 271, 272, 276, 278,  //
        408, 406, 404, 401, 398}},
        .LeftY = {{
        92, 179, 201, 223, 306,  //
        22, 45, 90, 159, 269,  //
        85, 139, 197, 219, 300,  //
        52, 93, 161, 189, 267,  //
        36, 58, 99, 160, 252,  //
        72, 136, 203, 241, 308,  //
        118, 136, 152, 189, 282,  //
        74, 94, 117, 158, 269,  //
        118, 137, 152, 186, 281,  //
        73, 91, 108, 167, 286,  //
        86, 104, 127, 197, 268,  //
        125, 142, 162, 219, 296}},
        .RightX = {{
        454, 444, 441, 439, 434,  //
        275, 270, 269, 269, 269,  //
        390, 377, 374, 369, 359,  //
        237, 232, 235, 235, 236,  //
        306, 307, 304, 305, 309,  //
        422, 416, 405, 401, 397,  //
        50, 49, 50, 51, 54,  //
        184, 182, 181, 179, 174,  //
        114, 116, 118, 119, 123,  //
        250, 249, 249, 244, 241,  //
        217, 216, 214, 212, 210,  //
        81, 82, 84, 86, 89}},
        .RightY = {{
        93, 180, 202, 223, 308,  //
        21, 46, 90, 159, 270,  //
        84, 140, 196, 219, 300,  //
        52, 93, 162, 189, 268,  //
        34, 57, 98, 160, 254,  //
        71, 135, 202, 241, 308,  //
        120, 136, 153, 190, 285,  //
        75, 97, 119, 160, 270,  //
        119, 137, 153, 187, 282,  //
        73, 91, 108, 167, 287,  //
        86, 105, 127, 198, 268,  //
        125, 144, 162, 220, 296}},
};
// clang-format on

}  // namespace kelvaro::CycleTables
