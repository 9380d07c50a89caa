/*
 * Draws a skin picture by id or name into a rectangle. Each overload ends in the first, which
 * finds the image in the application's cache.
 */
#include "SkinPaint.h"

#include "App.h"
#include "SkinImageCache.h"
#include "SkinImageId.h"

void DrawSkin(HDC dc, int imageId, int x, int y, int width, int height, double opacity) {
    CImage* image = GetSkinImage(imageId, theApp.m_pImageCache);
    // A missing cache, unknown id or failed load draws nothing.
    if (image && image->IsLoaded()) image->Draw(dc, x, y, width, height, opacity);
}

void DrawSkin(HDC dc, std::string_view name, int x, int y, int width, int height, double opacity) {
    // An unknown name becomes -1, for which the cache returns null.
    DrawSkin(dc, FindSkinImageId(name), x, y, width, height, opacity);
}

void DrawSkin(HDC dc, std::string_view name, const RECT& r, double opacity) {
    DrawSkin(dc, FindSkinImageId(name), r.left, r.top, r.right - r.left, r.bottom - r.top, opacity);
}

void DrawSkin(HDC dc, int imageId, const RECT& r, double opacity) {
    DrawSkin(dc, imageId, r.left, r.top, r.right - r.left, r.bottom - r.top, opacity);
}
