// CHiddenPageLoader: what a walk of hidden page loads (search, thumbnails) needs of the engine that owns the
// page views. UI thread only.
#pragma once

#include <memory>

#include "CString.h"
#include "PageItem.h"

class CHiddenPageLoader {
public:
    virtual ~CHiddenPageLoader() = default;

    // A hidden page item at the size of the reading area, its view reporting to the engine.
    virtual std::unique_ptr<structPageItem> MakeHiddenItem(const CString& idref) = 0;
    // Starts loading the item's page; false when nothing will load.
    virtual bool LoadHiddenItem(structPageItem& item) = 0;
    // Reads the viewport a fixed-layout page declares into the item.
    virtual void ReadItemViewport(structPageItem* item) = 0;
    // A page on show whose view holds the item loaded already; null when there is none.
    virtual structPageItem* FindLoadedItem(const CString& idref) = 0;
};
