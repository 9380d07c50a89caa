// Bringing the library back into agreement after imports that were cut short (a kill, a crash, a power
// cut): Option.xml, epub.db and the Book folder.
#pragma once

#include "BookItemManager.h"
#include "CString.h"
#include "EpubViewerController.h"

struct CLibraryRepair {
    int m_nRestored = 0;  // books that were back in the library
    int m_nRemoved = 0;   // staging folders and half books that went
};

// A book with both its folder and its epub.db rows but no library entry joins the default bookcase, added
// on addDay; a book folder (named by its id) without rows, rows without a folder and the staging folders of
// imports are removed. Run it at start, after Option.xml is loaded and before any import, and save Option.xml
// when it restored a book. No other process may import into the same library meanwhile.
CLibraryRepair ReconcileLibrary(CEpubViewerController& engine, CBookItemManager& library,
                                const CString& addDay);
