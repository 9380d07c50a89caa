// Page items and their page files: the text of each spine item, rewritten for its view, written where the
// view opens it.
#include "EpubViewerController.h"
#include "FileError.h"
#include "FileReplace.h"
#include "Files.h"
#include "ImageFile.h"

namespace {

const char kBom[] = "\xEF\xBB\xBF";

}  // namespace

pagetext::PageStyle CEpubViewerController::CurrentPageStyle(const pagemath::Geometry& geometry) const {
    pagetext::PageStyle style;
    style.pageWidth = geometry.pageWidth;
    style.pageHeight = geometry.pageHeight;
    style.gap = geometry.gap;
    style.columnWidth = geometry.columnWidth;
    style.leftToRight = m_nLeftToRight != 0;
    style.fontFamily = GetFontFamily();
    style.fontSize = GetFontSize();
    style.lineHeight = GetLineHeight();
    if (m_pPackage) style.language = m_pPackage->GetLanguage();
    return style;
}

bool CEpubViewerController::IsFlowItem(const CString& idref) const {
    return IsFixedLayout() && m_pLayout->IsItemReflowable(idref);
}

// Decided once per opening, from the itemref and the document itself.
bool CEpubViewerController::FlowsInColumns(const CString& idref) {
    if (!m_pPackage ||
        pagetext::PageKindOf(m_pPackage->GetItemMediaType(idref)) != pagetext::PageKind::Markup)
        return false;
    if (m_pPackage->GetItemrefProperties(idref).Find(u"rendition:layout-reflowable") >= 0) return true;
    int width = -1, height = -1;
    return !pagemath::ReadViewportFromSource(ReadItemText(m_pPackage->GetItemHref(idref)), width, height);
}

CString CEpubViewerController::PreparePageHtml(const CString& html) const {
    return pagetext::PreparePageHtml(html, CurrentPageStyle());
}

CString CEpubViewerController::BuildPaginationCss() const {
    return pagetext::BuildPaginationCss(CurrentPageStyle());
}

CString CEpubViewerController::WrapFixedLayoutPage(const CString& html) const {
    return pagetext::WrapFixedLayoutPage(html, m_layoutState.m_geometry.pageWidth,
                                         m_layoutState.m_geometry.pageHeight, !IsFixedLayout());
}

// The member's text, from the open book's members in memory, else from its EPUB file.
CString CEpubViewerController::ReadItemText(const CString& href) {
    CString member;
    if (!pagetext::NormalizeBookPath(m_strPackageFolder + href, member)) return CString();
    std::lock_guard<std::mutex> lock(m_storeLock);
    const CString cached = m_pStore->GetHtmlCache(m_strBookId, href);
    if (!cached.IsEmpty()) return cached;
    // A metadata read of another book may have made that book current meanwhile.
    if (m_pStore->GetCurrentBookId().CompareNoCase(m_strBookId) != 0) m_pStore->LoadBookContents(m_strBookId);
    if (const structContentItem* item = m_pStore->FindContentItem(member))
        return DecodeMemberText(item->m_bytes);
    std::unique_ptr<CEpubArchive> archive = m_pStore->OpenBookArchive(m_strBookId);
    return archive ? archive->ReadZipEntryText(member) : CString();
}

bool CEpubViewerController::PageFilePath(const CString& relative, CString& path) {
    CString folder;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        folder = m_pStore->GetBookFolderPath(m_pStore->GetDatabase().GetBookUuid(m_strBookId));
    }
    return !folder.IsEmpty() && pagetext::ResolveInsideFolder(folder, m_strPackageFolder + relative, path);
}

int CEpubViewerController::LoadPageItem(const CString& idref, CWebViewWnd* view, BOOL bPlayer) {
    view->m_bFixedLayout = IsFixedLayout() ? 1 : 0;
    if (idref.IsEmpty() || !m_pPackage) return 0;
    const CString href = m_pPackage->GetItemHref(idref);
    const pagetext::PageKind kind = pagetext::PageKindOf(m_pPackage->GetItemMediaType(idref));
    const bool reflowable = !IsFixedLayout();
    // A page of its own size inside a reflowable book is written as it is, to be scaled to the view whole.
    const bool ownSize =
        reflowable && m_pPackage->GetItemrefProperties(idref).Find(u"rendition:layout-pre-paginated") >= 0;
    if (ownSize)
        view->m_bFixedLayout = 1;  // prepared as a fixed-layout page: its margins and background kept
    // A document without a page size inside a fixed-layout book is paginated as reflowable pages are, in
    // columns of its page.
    const bool flow = IsFlowItem(idref);
    view->m_bFlowPage = flow ? 1 : 0;
    CString text, path;
    if (kind == pagetext::PageKind::None ||
        !PageFilePath(
            pagetext::PageFileName(kind, href, m_pPackage->GetSpinePosition(idref), view->m_bThumbnailView),
            path)) {
        view->ReportLoadFailure();
        return 0;
    }
    if (kind == pagetext::PageKind::Image) {
        CString image;
        int width = 0, height = 0;
        if (PageFilePath(href, image)) GetImageFileSize(image, width, height);
        text = pagetext::BuildImagePage(href, width, height);
    } else {
        text = ReadItemText(href);
        if (kind == pagetext::PageKind::Markup && ((reflowable && !ownSize) || flow))
            text = InjectHeadStyle(text);
        if (kind == pagetext::PageKind::Svg) text = WrapFixedLayoutPage(text);
    }
    if (text.IsEmpty()) {
        if (reflowable) {
            view->ShowGutter(1);
            view->SetGutter(m_nGutterStyle, m_strGutterImage1, m_strGutterImage2);
        }
        view->ReportLoadFailure();
        return 0;
    }
    if (reflowable && !ownSize) text = PreparePageHtml(text);
    if (flow) text = pagetext::PreparePageHtml(text, CurrentPageStyle(m_layoutState.m_flowPage.columns));
    WriteTextFileUtf8(path, text, kind == pagetext::PageKind::Svg || reflowable || flow);
    view->OpenDocument(pagetext::BookUrl(BookRoot(), path), m_strProgramFolder, bPlayer);
    return 1;
}

BOOL CEpubViewerController::WriteTextFileUtf8(const CString& path, const CString& text, BOOL bBom) {
    std::string bytes = text.ToUtf8();
    if (bBom && !bytes.empty() && bytes.compare(0, 3, kBom) != 0) bytes.insert(0, kBom);
    int error = 0;
    if (files::ReplaceFile(path, bytes, CString(), &error, files::Keep::MadeAgain)) return 1;
    files::ReportError(path, error);
    return 0;
}
