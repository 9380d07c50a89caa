// Records of a book's table of contents, landmarks and page list.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"

// One entry of the table of contents. The package keeps entries after their descendants (post-order);
// depth and child count let a consumer rebuild the tree.
struct CTocNavItem {
    CString m_strId;
    CString m_strPlayOrder;
    CString m_strLabel;
    CString m_strTarget;
    int m_nDepth = 0;
    int m_nChildCount = 0;
    CString m_strParentLabel;
};

struct CTocLandmarkItem {
    CString m_strType;
    CString m_strHref;
    CString m_strText;
};

struct CTocPageListItem {
    CString m_strFirstAttribute;
    CString m_strHref;
    CString m_strText;
};

using TocNavList = std::vector<std::unique_ptr<CTocNavItem>>;

// The entries in reading order (each entry before its children), rebuilt from the stored order by depth.
std::vector<const CTocNavItem*> TocInReadingOrder(const TocNavList& items);
