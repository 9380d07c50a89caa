// What a click in a page falls on: the link around the clicked node, with its type, target and text, and
// the ids of the elements passed on the way up (their triggers run in the page). UI thread, bridge nodes.
#pragma once

#include <vector>

#include "CString.h"
#include "Loomwork.h"

struct structClickedLink {
    bool m_bFound = false;
    CString m_strEpubType;
    CString m_strHref;
    CString m_strText;  // the clicked node's text
    std::vector<CString> m_arrPassedIds;
};

// node is lent by the caller; every handle taken on the way up is released. The walk ends at the link, at
// the body or at the top of the document.
structClickedLink FindClickedLink(_DOMNODE_HANDLE* node);
