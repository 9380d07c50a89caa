// The contents tree's rows for a book, the same in both side panels: the title as the root, then the
// engine's contents entries in reading order, each under its parent.
#pragma once

#include <vector>

#include "BookItem.h"
#include "QuorTreeCtrl.h"

// No rows without a book.
std::vector<CQuorTreeCtrl::Item> TocTreeItems(const CBookItem* book);
