// Dialog units to pixels. Templates keep their dialog units; this one conversion serves every dialog, so
// all windows built from templates share one scale: the base units of the templates' 8-point font at
// 96 dots per inch, 6 x 13 pixels (a dialog unit is a quarter of the width and an eighth of the height).
#pragma once

struct DialogRect {
    int x, y, width, height;
};

constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;

// Multiplies and divides with rounding to the nearest, halves away from zero, as the original does.
constexpr int MulDivRound(int value, int multiplier, int divisor) {
    const long long product = (long long)value * multiplier;
    const long long half = divisor / 2;
    return int(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

constexpr int DialogUnitsToPixelsX(int units) {
    return MulDivRound(units, kDialogBaseUnitX, 4);
}
constexpr int DialogUnitsToPixelsY(int units) {
    return MulDivRound(units, kDialogBaseUnitY, 8);
}

// Each of position and size is converted on its own, as controls of a template are placed.
constexpr DialogRect MapDialogRect(int x, int y, int width, int height) {
    return {DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(width),
            DialogUnitsToPixelsY(height)};
}
