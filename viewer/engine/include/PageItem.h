// One loaded spine item of the engine: its hidden web view, its idref and, for reflowable books, the column
// on screen and the number of columns counted.
#pragma once

#include <memory>

#include "CString.h"
#include "WebViewWnd.h"

struct structPageItem {
    std::unique_ptr<CWebViewWnd> m_pView;  // destroying it closes the view's page
    CString m_strIdref;                    // empty for a blank position of a fixed-layout spread
    int m_nSpineIndex = 0;
    int m_nCurrentColumn = 0;  // even while on screen
    int m_nColumnCount = 0;
    int m_nViewportWidth = -1;  // -1 until known
    int m_nViewportHeight = -1;
    bool m_bLoaded = false;  // its view reported its document (or gave it up); the count may take it
    // An odd column count gets an empty page at the end, so that the item ends on a full spread. It is added
    // when the item is first put on screen: adding it lays the whole item out again, which would slow the
    // count.
    bool m_bFillerPending = false;
    // Its view waits shown left of the reading area at its first spread, for a turn into it.
    bool m_bAside = false;
};
