// The screens of the main window, as the page manager shows them.
#pragma once

enum PageKind {
    PAGE_KIND_NONE = 0,                // the library pane alone
    PAGE_KIND_LIBRARY = 2,             // pane, my-books page, main toolbar
    PAGE_KIND_READING = 3,             // reflowable reading page and its side panel
    PAGE_KIND_HIDDEN = 4,              // only the main toolbar
    PAGE_KIND_READING_NO_TOOLBAR = 6,  // reflowable reading in full screen; never stored
    PAGE_KIND_FIXED_READING = 9,
    PAGE_KIND_FIXED_READING_NO_TOOLBAR = 12,  // fixed-layout reading in full screen; never stored
};
