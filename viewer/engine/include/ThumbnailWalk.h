// CThumbnailWalk: the thumbnails of a fixed-layout book: the stored ones when there are, otherwise once per
// opening one hidden page view loading at a time; blank page positions get an item without a load, so that
// thumbnail items and page positions share their indexes. UI thread only; the store under the store lock.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "EpubStore.h"
#include "HiddenPageLoader.h"
#include "LoadChain.h"
#include "PageItem.h"

class CThumbnailWalk {
public:
    // slots: the page positions of the open book (an idref, or "" for a blank page), kept by the owner.
    // ready: the number of thumbnails, stored or made.
    CThumbnailWalk(CEpubStore& store, std::mutex& storeLock, CHiddenPageLoader& loader,
                   const std::vector<CString>& slots, std::function<void(int count)> ready);

    // The first call of an opening reports the stored thumbnails or, in a fixed-layout book without any,
    // starts the walk; later calls do nothing.
    void Start(const CString& bookId, bool fixedLayout);
    // A thumbnail view loaded (or was given up).
    void ViewLoaded(CWebViewWnd* view);
    // The book closed: the walk ends and its views go.
    void Release();

    HBITMAP GetBitmap(int index);
    // The bitmap handed to done later without a wait; at once with null for a position without a page.
    void RequestBitmap(int index, std::function<void(HBITMAP)> done);
    int GetItemCount() const { return int(m_items.size()); }
    void AddPath(const CString& bookId, const CString& path);
    std::vector<structThumbnailItem>& GetList(const CString& bookId);

private:
    bool LoadItem(int run, int index);
    void Finish(int run);
    void AppendBlanks(const std::vector<int>& slots);

    CEpubStore& m_store;
    std::mutex& m_storeLock;
    CHiddenPageLoader& m_loader;
    const std::vector<CString>& m_slots;
    std::function<void(int)> m_ready;
    std::vector<structThumbnailItem> m_list;
    std::vector<std::unique_ptr<structPageItem>> m_items;
    bool m_bStarted = false;  // one walk per opening
    int m_nLastSlot = -1;
    CLoadChain m_chain{{[this](int run, int index) { return LoadItem(run, index); }, [](int, int) {},
                        [this](int run) { Finish(run); }}};
};
