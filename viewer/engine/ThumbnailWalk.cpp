/*
 * Supplies a book's thumbnails from the list in the database or, when that is empty and the layout
 * is fixed, by loading the pages one by one in hidden views. Start chooses between the two;
 * LoadItem, ViewLoaded and Finish carry out the loading. m_nLastSlot holds the last position
 * handed to a load. Items are appended in position order, blanks included, so an index into
 * m_items is also a position. Database calls are made under m_storeLock.
 */
#include "ThumbnailWalk.h"

#include "PageMath.h"
#include "ThumbnailPlan.h"

CThumbnailWalk::CThumbnailWalk(CEpubStore& store, std::mutex& storeLock, CHiddenPageLoader& loader,
                               const std::vector<CString>& slots, std::function<void(int)> ready)
    : m_store(store), m_storeLock(storeLock), m_loader(loader), m_slots(slots), m_ready(std::move(ready)) {}

void CThumbnailWalk::Start(const CString& bookId, bool fixedLayout) {
    // Further calls do nothing until Release clears the flag.
    if (m_bStarted) return;
    m_bStarted = true;
    {
        // The lock ends with this block, before m_ready runs; a callback that asks for GetList
        // would otherwise wait on a mutex its own thread holds.
        std::lock_guard<std::mutex> lock(m_storeLock);
        m_store.GetDatabase().LoadThumbnails(bookId, m_list);
    }
    if (!m_list.empty()) {
        m_ready(int(m_list.size()));
        return;
    }
    if (!fixedLayout) return;
    int pages = 0;
    // The chain counts loads, not positions: A, blank, B makes 2.
    for (const CString& slot : m_slots) pages += slot.IsEmpty() ? 0 : 1;
    m_nLastSlot = -1;
    m_chain.Start(pages);
}

void CThumbnailWalk::AppendBlanks(const std::vector<int>& slots) {
    for (int slot : slots) {
        std::unique_ptr<structPageItem> item = m_loader.MakeHiddenItem(CString());
        item->m_pView->m_bThumbnailView = 1;
        item->m_pView->m_nThumbnailSlot = slot;
        m_items.push_back(std::move(item));
    }
}

bool CThumbnailWalk::LoadItem(int, int) {
    // The chain's own arguments are not used; the next position follows from m_nLastSlot alone.
    const thumbnails::Step step = thumbnails::NextStep(m_slots, m_nLastSlot);
    AppendBlanks(step.blanks);
    if (step.load < 0) return false;
    m_nLastSlot = step.load;
    std::unique_ptr<structPageItem> item = m_loader.MakeHiddenItem(m_slots[size_t(step.load)]);
    item->m_pView->m_bThumbnailView = 1;
    item->m_pView->m_nThumbnailSlot = step.load;
    // A document laid out in columns shows the column of this position.
    item->m_nCurrentColumn = pagemath::SlotColumn(m_slots, step.load);
    // Stored before the load starts, because ViewLoaded accepts only the view of the last item.
    m_items.push_back(std::move(item));
    return m_loader.LoadHiddenItem(*m_items.back());
}

void CThumbnailWalk::ViewLoaded(CWebViewWnd* view) {
    if (m_items.empty() || m_items.back()->m_pView.get() != view) return;
    m_loader.FitHiddenItem(m_items.back().get());
    int loaded = 0;
    // Blanks are left out to get back to the chain's numbering: with A, blank, B in m_items,
    // loaded is 2 and the chain is told index 1.
    for (const auto& item : m_items) loaded += item->m_strIdref.IsEmpty() ? 0 : 1;
    m_chain.ItemLoaded(m_chain.GetRun(), loaded - 1);
}

void CThumbnailWalk::Finish(int) {
    // Blanks behind the last page have no later load to bring them in, so they are added here,
    // before the total is reported.
    AppendBlanks(thumbnails::NextStep(m_slots, m_nLastSlot).blanks);
    m_ready(int(m_items.size()));
}

void CThumbnailWalk::Release() {
    m_list.clear();
    m_chain.Cancel();
    m_items.clear();
    m_bStarted = false;
}

HBITMAP CThumbnailWalk::GetBitmap(int index) {
    if (index < 0 || index >= int(m_items.size())) return nullptr;
    CWebViewWnd* view = m_items[size_t(index)]->m_pView.get();
    return view && view->IsLoaded() ? view->GetBitmapOfPage() : nullptr;
}

void CThumbnailWalk::RequestBitmap(int index, std::function<void(HBITMAP)> done) {
    CWebViewWnd* view =
        index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)]->m_pView.get() : nullptr;
    if (!view || !view->IsLoaded()) {
        // The caller gets an answer in any case, here at once and with null.
        done(nullptr);
        return;
    }
    view->RequestBitmapOfPage(std::move(done));
}

void CThumbnailWalk::AddPath(const CString& bookId, const CString& path) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().InsertThumbnail(bookId, path);
}

// Reads the list anew and returns the member itself, so the next call or Release changes what an
// earlier caller still refers to.
std::vector<structThumbnailItem>& CThumbnailWalk::GetList(const CString& bookId) {
    m_list.clear();
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_store.GetDatabase().LoadThumbnails(bookId, m_list);
    return m_list;
}
