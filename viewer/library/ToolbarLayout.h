// The main toolbar's buttons without a window: where each is drawn for the toolbar's size, which one a
// point hits, and which of them have nothing to run yet.
#pragma once

#include "WinTypes.h"

namespace toolbar {

// Buttons in hit-test order.
enum Button {
    kNone = 0,
    kImport = 1,
    kMyLibrary = 2,
    kRead = 3,
    kAbout = 4,
    kHelp = 5,
    kSetting = 6,
    kViewList = 7,
    kViewThumbnail = 8,
    kSearch = 9,
};
constexpr int kButtonCount = 9;
constexpr int kHeight = 60;

// Where a button is drawn in a toolbar of width by height.
RECT ButtonRect(int button, int width, int height);
// The first button whose hit area holds the point; kNone for none. The search button answers on 17 x 17
// pixels of its 24 x 24 area.
int HitButton(POINT point, int width, int height);
// Whether a press on the button runs something on this screen: the settings dialog does not exist yet, and
// the view buttons do nothing on a reading screen.
bool IsEnabled(int button, bool readingScreen);

}  // namespace toolbar
