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
    // Reads the page's viewport and scales the page into the reading area whole, as the fixed layout places
    // it, the view shrunk to the page: the view's picture is the whole page.
    virtual void FitHiddenItem(structPageItem* item) = 0;
    // A counted page of the book whose view holds the item, loaded or ready to load again (the views of the
    // items after it start loading again meanwhile); null when there is none.
    virtual structPageItem* FindLoadedItem(const CString& idref) = 0;
};
