// Thumbnails of a fixed-layout book, passed on to the thumbnail walk.
#include "EpubViewerController.h"

LRESULT CEpubViewerController::OnMakeThumbnails(WPARAM, LPARAM) {
    m_layoutState.m_nDisplayPending = 0;
    // Both pages of the first spread post this message: the walk starts once per opening.
    if (m_pPackage) m_pThumbnails->Start(m_strBookId, IsFixedLayout());
    return 0;
}

HBITMAP CEpubViewerController::GetThumbnailBitmap(int index) {
    return m_pThumbnails->GetBitmap(index);
}

void CEpubViewerController::AddThumbnailPath(const CString& path) {
    m_pThumbnails->AddPath(m_strBookId, path);
}

std::vector<structThumbnailItem>& CEpubViewerController::GetThumbnailList() {
    return m_pThumbnails->GetList(m_strBookId);
}
