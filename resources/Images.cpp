// Bitmaps and icons. Their pixels are drawn at build time by tools/skinart, which writes the PNG bytes as
// the resart blobs; this file says which image is which.
#include "ResourceData.h"

namespace resart {
extern const resfmt::Blob kBitmap101, kBitmap103, kBitmap227, kBitmap230, kBitmap246, kBitmap247, kBitmap248,
    kBitmap249, kBitmap250, kBitmap251, kBitmap252, kBitmap255, kBitmap256, kBitmap257, kBitmap258,
    kBitmap354;
extern const resfmt::Blob kIcon101_128, kIcon101_96, kIcon101_64, kIcon101_48, kIcon101_32, kIcon101_24,
    kIcon101_16, kIcon102_32, kIcon102_16;
}  // namespace resart

namespace {

// Toolbar and tree bitmaps are 24-bit; pure green marks their transparent pixels.
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kNone = resfmt::kNoMaskColour;

constexpr resfmt::Image kIcon101[] = {
    {128, 128, 128, 32, kNone, &resart::kIcon101_128}, {96, 96, 96, 32, kNone, &resart::kIcon101_96},
    {64, 64, 64, 32, kNone, &resart::kIcon101_64},     {48, 48, 48, 32, kNone, &resart::kIcon101_48},
    {32, 32, 32, 32, kNone, &resart::kIcon101_32},     {24, 24, 24, 32, kNone, &resart::kIcon101_24},
    {16, 16, 16, 32, kNone, &resart::kIcon101_16},
};
// 16-colour images: every pixel is one of the standard sixteen colours or transparent.
constexpr resfmt::Image kIcon102[] = {
    {32, 32, 32, 4, kNone, &resart::kIcon102_32},
    {16, 16, 16, 4, kNone, &resart::kIcon102_16},
};

}  // namespace

const resfmt::Image kBitmaps[] = {
    {101, 256, 16, 24, kGreen, &resart::kBitmap101},
    {103, 96, 32, 24, kGreen, &resart::kBitmap103},
    {227, 32, 16, 24, kGreen, &resart::kBitmap227},
    {230, 32, 16, 24, kGreen, &resart::kBitmap230},
    {246, 16, 16, 24, kGreen, &resart::kBitmap246},
    {247, 16, 16, 24, kGreen, &resart::kBitmap247},
    {248, 128, 16, 24, kGreen, &resart::kBitmap248},
    {249, 32, 16, 24, kGreen, &resart::kBitmap249},
    {250, 16, 16, 24, kGreen, &resart::kBitmap250},
    {251, 16, 16, 24, kGreen, &resart::kBitmap251},
    {252, 16, 16, 24, kGreen, &resart::kBitmap252},
    {255, 16, 16, 24, kGreen, &resart::kBitmap255},
    {256, 144, 16, 24, kGreen, &resart::kBitmap256},
    {257, 144, 16, 24, kGreen, &resart::kBitmap257},
    // The picture of the delete question, on the dialogs' background colour.
    {258, 31, 28, 24, kNone, &resart::kBitmap258},
    // The about box's picture: the program keeps no resources of its own here, so the module holds it.
    {354, 300, 171, 24, kNone, &resart::kBitmap354},
};
const uint32_t kBitmapCount = uint32_t(std::size(kBitmaps));

const resfmt::IconGroup kIconGroups[] = {
    {101, kIcon101, uint32_t(std::size(kIcon101))},
    {102, kIcon102, uint32_t(std::size(kIcon102))},
};
const uint32_t kIconGroupCount = uint32_t(std::size(kIconGroups));
