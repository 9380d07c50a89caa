// One hit of a search in the open book.
#pragma once

#include "CString.h"

struct structPageItem;

struct structSearchResult {
    structPageItem* m_pPageItem = nullptr;  // the search page item that holds the hit; not owned
    CString m_strKeyword;                   // lower-cased
    CString m_strContext;                   // the hit with up to 20 characters on each side
    CString m_strIdref;
    int m_nColumn = 0;      // reflowable: column of the hit inside its item, from 1
    int m_nPage = 0;        // absolute page (reflowable) or slot index (fixed layout)
    int m_nOccurrence = 0;  // number of the hit inside its item, from 0
    int m_nOccurrenceCopy = 0;
};
