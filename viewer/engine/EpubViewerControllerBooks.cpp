// The engine's book-level operations, passed on to the book catalogue.
#include <cstring>

#include "EpubViewerController.h"
#include "FixedLayout.h"
#include "ReflowableLayout.h"

CEpubViewerController::CEpubViewerController() : CEpubViewerController(CEpubStore::DefaultProductFolder()) {}

// Members are initialised in the order the class declares them, not in the order listed here. The
// store, its lock and m_layoutState are handed out by reference, so they must be declared ahead of
// the layouts, catalogue, marks and walks, and so outlive them. m_pLayout starts at the reflowable
// layout, so it is never null, even when CloseBook runs before a first opening. The callbacks
// capture this, which holds because the engine owns the walks and cannot be copied.
CEpubViewerController::CEpubViewerController(const CString& productFolder)
    : m_pStore(std::make_unique<CEpubStore>(productFolder)),
      m_pReflowableLayout(std::make_unique<CReflowableLayout>(m_layoutState, Site())),
      m_pFixedLayout(std::make_unique<CFixedLayout>(m_layoutState, Site())),
      m_pLayout(m_pReflowableLayout.get()),
      m_pCatalogue(std::make_unique<CBookCatalogue>(*m_pStore, m_storeLock)),
      m_pMarks(std::make_unique<CBookMarks>(*m_pStore, m_storeLock)),
      m_pThumbnails(std::make_unique<CThumbnailWalk>(*m_pStore, m_storeLock, Loader(),
                                                     m_layoutState.m_arrSlots,
                                                     [this](int count) { ReportThumbnails(count); })),
      m_pSearch(std::make_unique<CSearchWalk>(
          Loader(), m_layoutState.m_arrLinearIdrefs,
          CSearchWalk::Steps{[this](int percent) { ReportSearchProgress(percent); },
                             [this](CWebViewWnd& view, const CString& keyword, int occurrence) {
                                 return HitColumn(view, keyword, occurrence);
                             },
                             [this](int run) { FinishSearch(run); }})) {}

CString CEpubViewerController::GetBookFolderPath(const CString& bookId) {
    return m_pStore->GetBookFolderPath(bookId);
}

bool CEpubViewerController::ImportBook(const CString& epubPath, const CString& bookId, CString* pReason) {
    CString reason;
    // Only whether a value came back matters here. The reason goes to a local first, so on success
    // the caller's string stays untouched and a null pReason costs nothing.
    const bool imported = m_pCatalogue->Import(epubPath, bookId, reason).has_value();
    if (!imported && pReason) *pReason = reason;
    return imported;
}

bool CEpubViewerController::DeleteBook(const CString& bookId) {
    return m_pCatalogue->Delete(bookId);
}

void CEpubViewerController::DeleteFolderTree(const CString& folder) {
    CBookCatalogue::DeleteFolderTree(folder);
}

std::vector<structBookTitle> CEpubViewerController::GetBookTitleList() {
    return m_pCatalogue->GetTitles();
}

std::unique_ptr<unsigned char[]> CEpubViewerController::GetCoverImage(const CString& bookId, int* pSize) {
    const std::vector<unsigned char> cover = m_pCatalogue->ReadPackage(
        bookId, [](const CEpubPackage& package) { return package.GetCoverBytes(); });
    // An empty cover ends here with null, before *pSize is touched, so a caller must test the
    // pointer and not the size.
    if (cover.empty()) return nullptr;
    auto bytes = std::make_unique<unsigned char[]>(cover.size());
    std::memcpy(bytes.get(), cover.data(), cover.size());
    // The returned array does not carry its length, so this is the caller's only way to learn it.
    if (pSize) *pSize = int(cover.size());
    return bytes;
}

CString CEpubViewerController::GetBookTitle(const CString& bookId) {
    // The lambda has no declared return type, so it returns a copy even if the getter gives a
    // reference. The text therefore does not depend on how long the package lives; the same holds
    // for the three queries below.
    return m_pCatalogue->ReadPackage(bookId, [](const CEpubPackage& package) { return package.GetTitle(); });
}

CString CEpubViewerController::GetBookCreator(const CString& bookId) {
    return m_pCatalogue->ReadPackage(bookId,
                                     [](const CEpubPackage& package) { return package.GetCreator(); });
}

CString CEpubViewerController::GetBookDescription(const CString& bookId) {
    return m_pCatalogue->ReadPackage(bookId,
                                     [](const CEpubPackage& package) { return package.GetDescription(); });
}

CString CEpubViewerController::GetCoverImagePath(const CString& bookId) {
    return m_pCatalogue->ReadPackage(bookId,
                                     [](const CEpubPackage& package) { return package.GetCoverPath(); });
}

// Queries: they read the package and change nothing of the open book or the next opening.
BOOL CEpubViewerController::IsFixedLayoutBook(const CString& strBookUUID) {
    const std::optional<structBookMetadata> metadata = m_pCatalogue->ReadMetadata(strBookUUID);
    // The condition is the whole "metadata and flag" test. A book whose metadata cannot be read
    // also gives 0, so 0 does not prove that the book is reflowable.
    return metadata && metadata->m_bFixedLayout ? 1 : 0;
}

BOOL CEpubViewerController::IsLeftToRightBook(const CString& strBookUUID) {
    const std::optional<structBookMetadata> metadata = m_pCatalogue->ReadMetadata(strBookUUID);
    // Here too 0 has two meanings: right to left, or no metadata. OpenBook differs, as it assumes
    // left to right until the package has been read.
    return metadata && metadata->m_bLeftToRight ? 1 : 0;
}
