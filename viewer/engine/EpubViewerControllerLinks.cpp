// Links, notes and the table of contents of the open book.
#include "EpubViewerController.h"

// Read from the book's own archive without making it the store's current book: the open book's members
// stay in place.
void CEpubViewerController::GetTocItems(const CString& bookId, TocNavList& items) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    const std::unique_ptr<CEpubArchive> archive = m_pStore->OpenBookArchive(bookId);
    const std::unique_ptr<CEpubPackage> package = archive ? m_pPackageReader->OpenPackage(*archive) : nullptr;
    if (!package) return;
    for (const auto& entry : package->GetTocItems()) items.push_back(std::make_unique<CTocNavItem>(*entry));
}
