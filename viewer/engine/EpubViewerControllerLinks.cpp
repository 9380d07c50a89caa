// Links, notes and the table of contents of the open book.
#include "EpubViewerController.h"

// Read from the book's own archive without making it the store's current book: the open book's members
// stay in place.
void CEpubViewerController::GetTocItems(const CString& bookId, TocNavList& items) {
    m_pCatalogue->ReadPackage(bookId, [&items](const CEpubPackage& package) {
        for (const auto& entry : package.GetTocItems())
            items.push_back(std::make_unique<CTocNavItem>(*entry));
        return true;
    });
}

CString CEpubViewerController::GetFirstLinearIdref() const {
    return m_pPackage ? m_pPackage->GetFirstLinearIdref() : CString();
}

CString CEpubViewerController::GetNextLinearIdref(const CString& idref) const {
    return m_pPackage ? m_pPackage->GetNextLinearIdref(idref, -1) : CString();
}

// Every file a link shows or writes lies below the book's folder.
CString CEpubViewerController::BookRoot() {
    return m_strBookId.IsEmpty() ? CString() : GetBookFolderPath(m_strBookId);
}

CString CEpubViewerController::DocumentPathOf(const CString& idref) {
    CString path, relative;
    if (!m_pPackage || !links::ItemPath(*m_pPackage, BookRoot(), idref, path) ||
        !links::RelativeToBook(BookRoot(), path, relative))
        return CString();
    return relative;
}

const links::ItemsByPath& CEpubViewerController::LinearItems() {
    if (m_strLinearItemsBookId != m_strBookId || m_linearItems.empty()) {
        m_linearItems = m_pPackage ? links::LinearItemsByPath(*m_pPackage, BookRoot()) : links::ItemsByPath();
        m_strLinearItemsBookId = m_strBookId;
    }
    return m_linearItems;
}

int CEpubViewerController::FollowLink(CWebViewWnd* view, const structClickedLink& link, int x, int y) {
    const links::LinkAction action = links::ClassifyLink(link.m_strEpubType, link.m_strHref);
    const CString document = DocumentPathOf(view->m_strIdref);
    switch (action.kind) {
        case links::LinkKind::Note:
            // Handled here: WebKit never starts a navigation (nor a connection) to the note's address.
            ShowNote(document, link.m_strHref, link.m_strText);
            return 1;
        case links::LinkKind::Highlight:
            NotifyHighlightClick(view, action.value, x, y);
            return 0;
        case links::LinkKind::Memo:
            NotifyMemoClick(view, action.value, x, y);
            return 0;
        case links::LinkKind::Web:
        case links::LinkKind::Mail:
            m_pfnOpenUri(link.m_strHref);
            return 1;
        case links::LinkKind::Nothing:
        case links::LinkKind::Image:
            return 0;
        case links::LinkKind::Book:
            break;
    }
    if (NavigateToHref(link.m_strHref, document))
        NotifyPageChanged();
    else
        ShowBookFile(document, link.m_strHref, link.m_strText);
    return 1;
}

// The target is matched to a spine item by its whole resolved path, never by a part of its name.
BOOL CEpubViewerController::NavigateToHref(const CString& target, const CString& documentPath) {
    if (!m_pPackage) return 0;
    const links::TargetParts parts = links::SplitTarget(target);
    CString path;
    if (!links::ResolveBookFile(BookRoot(), documentPath, parts.file, path)) return 0;
    const auto found = LinearItems().find(path);
    if (found == LinearItems().end()) return 0;
    return NavigateToItem(found->second, parts.fragment, true) ? 1 : 0;
}

// fromView: the call comes from inside a page view's callback, so a fixed-layout page loads later.
bool CEpubViewerController::NavigateToItem(const CString& idref, const CString& fragment, bool fromView) {
    return m_pLayout->NavigateToItem(idref, fragment, fromView);
}

// Contents entries are relative to the navigation document; web and mail targets go to the user's programs.
BOOL CEpubViewerController::OpenLink(const CString& target) {
    const links::LinkAction action = links::ClassifyLink(CString(), target);
    if (action.kind == links::LinkKind::Web || action.kind == links::LinkKind::Mail) {
        m_pfnOpenUri(target);
        return 1;
    }
    if (!m_pPackage) return 1;
    // Without a navigation document, targets are taken from the package's folder.
    const CString nav =
        m_pPackage->GetNavPath().IsEmpty() ? m_pPackage->GetBaseFolder() : m_pPackage->GetNavPath();
    const links::TargetParts parts = links::SplitTarget(target);
    CString path;
    const auto found = links::ResolveBookFile(BookRoot(), nav, parts.file, path) ? LinearItems().find(path)
                                                                                 : LinearItems().end();
    if (found == LinearItems().end() || !NavigateToItem(found->second, parts.fragment, false))
        ShowBookFile(nav, target, CString());
    return 1;
}

void CEpubViewerController::ShowNote(const CString& document, const CString& target, const CString& title) {
    CString page, fragment;
    if (links::WriteNotePage(BookRoot(), document, target, page, fragment)) ShowFile(page, title, fragment);
}

void CEpubViewerController::ShowBookFile(const CString& document, const CString& target,
                                         const CString& title) {
    CString path, fragment;
    if (links::FindFileToShow(BookRoot(), document, target, path, fragment)) ShowFile(path, title, fragment);
}

// Only through the pop-up the application gave, whose view keeps the book's pages confined as reading
// pages are: a file of the book is never handed to another program, where its scripts would run.
void CEpubViewerController::ShowFile(const CString& path, const CString& title, const CString& fragment) {
    const CString url = pagetext::BookUrl(BookRoot(), path);
    if (m_pfnShowPopupBrowser && !url.IsEmpty()) m_pfnShowPopupBrowser(url, title, fragment);
}
