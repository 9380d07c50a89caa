// Page turning and the reading position kept in epub.db.
#include "EngineMessages.h"
#include "EpubViewerController.h"

void CEpubViewerController::StorePagePercent(float percent) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().SetCurrentPagePercent(percent, m_strBookId);
}

void CEpubViewerController::StoreCurrentIdref(const CString& idref) {
    if (idref.IsEmpty()) return;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->GetDatabase().SetCurrentIdref(idref, m_strBookId);
}

// Puts one item's view on screen at the given column.
void CEpubViewerController::ShowReflowableColumn(structPageItem* item, int column) {
    CWebViewWnd* view = item->m_pView.get();
    item->m_nCurrentColumn = column;
    if (item->m_bFillerPending) {
        view->AddFillerPage(m_geometry.columnWidth, m_geometry.pageHeight);
        item->m_bFillerPending = false;
    }
    PlaceView(view, ReflowableItemRect(*item));
    // A view already on screen only scrolls: showing it again would lay the whole item out anew.
    if (!view->IsWindowVisible()) view->ShowWindow(SW_SHOW);
    view->ExecuteScript(pagemath::ScrollScript(column, m_geometry, m_nLeftToRight != 0));
    // Released pages of the items either side load again now, so that a turn into them is instant.
    for (size_t k = 0; k < m_arrShownItems.size(); ++k) {
        if (m_arrShownItems[k].get() != item) continue;
        for (const size_t side : {k - 1, k + 1})
            if (side < m_arrShownItems.size() && m_arrShownItems[side]->m_pView)
                m_arrShownItems[side]->m_pView->Warm();
        break;
    }
}

void CEpubViewerController::TurnReflowable(bool forward) {
    structPageItem* item = m_nCurrentIndex >= 0 && m_nCurrentIndex < int(m_arrShownItems.size())
                               ? m_arrShownItems[size_t(m_nCurrentIndex)].get()
                               : nullptr;
    if (!item) return;
    const std::vector<int> columns = ColumnCounts();
    const pagemath::Turn turn = forward
                                    ? pagemath::NextSpread(columns, m_nCurrentIndex, item->m_nCurrentColumn)
                                    : pagemath::PrevSpread(columns, m_nCurrentIndex, item->m_nCurrentColumn);
    if (turn.kind == pagemath::Turn::None) return;
    structPageItem* target = m_arrShownItems[size_t(turn.place.item)].get();
    if (turn.kind == pagemath::Turn::Item) {
        if (forward) item->m_nCurrentColumn = item->m_nColumnCount;
        item->m_pView->ShowWindow(SW_HIDE);
        m_nCurrentIndex = turn.place.item;
    }
    ShowReflowableColumn(target, turn.place.column);
    if (turn.kind == pagemath::Turn::Item && m_pListener) {
        const bool prePaginated =
            ItemrefProperties(target->m_strIdref).Find(u"rendition:layout-pre-paginated") >= 0;
        m_pListener->OnSpineItemChanged(prePaginated ? 0 : 1);
    }
    const int position =
        pagemath::PositionNumber(pagemath::PageBase(columns, m_nCurrentIndex), turn.place.column);
    StorePagePercent(pagemath::PagePercent(position, pagemath::TotalPages(columns)));
}

// Replaces the shown page by the one of the current index (one-page fixed layout).
void CEpubViewerController::LoadFixedPage() {
    DeletePageItems();
    m_nSpreadHalf = 0;
    m_strCurrentIdref = m_nCurrentIndex >= 0 && m_nCurrentIndex < int(m_arrSlots.size())
                            ? m_arrSlots[size_t(m_nCurrentIndex)]
                            : CString();
    m_nCurrentSpineIndex = m_pPackage ? m_pPackage->GetSpinePosition(m_strCurrentIdref) : -1;
    structPageItem* item = CreatePageItem(0);
    m_nCountingIndex = 0;
    LoadPageItem(m_strCurrentIdref, item->m_pView.get(), 1);
    StoreCurrentIdref(m_strCurrentIdref);
}

void CEpubViewerController::NextPage(BOOL bPost) {
    if (!m_nFixedLayout) {
        TurnReflowable(true);
        return;
    }
    if (m_nSpreadMode == 1) {
        const CString next = m_pPackage ? m_pPackage->GetNextLinearIdref(m_strCurrentIdref, -1) : CString();
        if (m_nCurrentIndex + 1 >= int(m_arrSlots.size()) || next.IsEmpty()) return;
        ++m_nCurrentIndex;
        if (bPost)
            PostMessage(WM_LOAD_CURRENT_ITEM);
        else
            LoadFixedPage();
        return;
    }
    const int s = m_nCurrentIndex + 2;
    if (s >= int(m_arrSlots.size())) return;
    m_nSecondIndex += 2;
    m_nSpreadHalf = 0;
    m_nCurrentIndex = s;
    if (bPost)
        PostMessage(WM_LOAD_CURRENT_ITEM);
    else
        LoadSpread();
}

void CEpubViewerController::PrevPage(BOOL bPost) {
    if (!m_nFixedLayout) {
        TurnReflowable(false);
        return;
    }
    if (m_nSpreadMode == 1) {
        const CString previous = m_pPackage ? m_pPackage->GetPrevLinearIdref(m_strCurrentIdref) : CString();
        if (m_nCurrentIndex - 1 < 0 || previous.IsEmpty()) return;
        --m_nCurrentIndex;
        if (bPost)
            PostMessage(WM_LOAD_CURRENT_ITEM);
        else
            LoadFixedPage();
        return;
    }
    const int s = m_nCurrentIndex - 2;
    if (s < 0) return;
    m_nSecondIndex -= 2;
    m_nCurrentIndex = s;
    m_nSpreadHalf = 0;
    if (bPost)
        PostMessage(WM_LOAD_CURRENT_ITEM);
    else
        LoadSpread();
}

void CEpubViewerController::GoToPage(int nPage, structSearchResult* pHit) {
    if (nPage < 0) return;
    if (!m_nFixedLayout) {
        const std::vector<int> columns = ColumnCounts();
        const auto place = pagemath::FindPage(columns, nPage);
        if (!place) return;
        if (const structPageItem* current = GetShownItem(m_nCurrentIndex); current && current->m_pView)
            current->m_pView->ShowWindow(SW_HIDE);
        structPageItem* target = m_arrShownItems[size_t(place->item)].get();
        ShowReflowableColumn(target, place->column);
        if (pHit) {
            target->m_pView->FindNthString(pHit->m_strKeyword, pHit->m_nOccurrence);
            target->m_pView->ClearSelection();
        } else {
            target->m_pView->ClearSearchHitRect();
        }
        const int total = pagemath::TotalPages(columns);
        StorePagePercent(pagemath::PagePercent(std::min(nPage, total - 1), total));
        m_nCurrentIndex = place->item;
        return;
    }
    nPage = pagemath::ClampFixedPage(nPage, int(m_arrSlots.size()), m_nSpreadMode == 2);
    if (pHit) {
        m_strPendingHitIdref = pHit->m_strIdref;
        m_strPendingHitKeyword = pHit->m_strKeyword;
        m_nPendingHitOccurrence = pHit->m_nOccurrence;
    }
    if (m_nSpreadMode == 1) {
        m_nCurrentIndex = nPage;
        LoadFixedPage();
        return;
    }
    if (nPage >= int(m_arrSlots.size())) return;
    m_nSpreadHalf = 0;
    m_nCurrentIndex = nPage;
    m_nSecondIndex = nPage + 1;
    LoadSpread();
}

LRESULT CEpubViewerController::OnLoadCurrentItem(WPARAM, LPARAM) {
    if (!m_nFixedLayout) return 0;
    if (m_nSpreadMode == 1)
        LoadFixedPage();
    else
        LoadSpread();
    return 0;
}

// Makes the two page items of the spread at the current index and loads the first that is not blank; the
// right page follows once the left one has been counted.
void CEpubViewerController::LoadSpread() {
    DeletePageItems();
    m_nSpreadHalf = 0;
    const auto slot = [this](int index) {
        return index >= 0 && index < int(m_arrSlots.size()) ? m_arrSlots[size_t(index)] : CString();
    };
    structPageItem* items[2] = {};
    for (int half = 0; half < 2; ++half) {
        m_strCurrentIdref = slot(m_nCurrentIndex + half);
        m_nCurrentSpineIndex = m_pPackage ? m_pPackage->GetSpinePosition(m_strCurrentIdref) : -1;
        items[half] = CreatePageItem(0);
    }
    m_nCountingIndex = 0;
    if (!items[0]->m_strIdref.IsEmpty()) {
        LoadPageItem(items[0]->m_strIdref, items[0]->m_pView.get(), 1);
        StoreCurrentIdref(items[0]->m_strIdref);
    } else {
        LoadPageItem(items[1]->m_strIdref, items[1]->m_pView.get(), 1);
    }
    StoreCurrentIdref(items[1]->m_strIdref);
}
