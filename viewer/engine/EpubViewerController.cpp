// The engine object itself: opening and closing a book, the layout decision, and the view input that goes on
// to the listener.
#include "EpubViewerController.h"

#include "EngineMessages.h"
#include "Files.h"

namespace {

const char16_t kDisplayOptionsMember[] = u"META-INF/com.apple.ibooks.display-options.xml";
const char16_t kFixedLayoutOption[] = u"<option name=\"fixed-layout\">true</option>";

// Spread values that keep two pages per screen; any other value (such as "none") shows one.
bool IsTwoPageSpread(const CString& spread) {
    for (const char16_t* value : {u"landscape", u"portrait", u"auto", u"both", u""})
        if (spread == value) return true;
    return false;
}

// One move counter for every page view of the program.
int g_nMouseMoves = 0;

}  // namespace

CEpubViewerController::~CEpubViewerController() {
    CloseBook();
    DestroyWindow();
}

void CEpubViewerController::Initialize(CWnd* pParent, CEpubViewerControllerEvent* pListener, CRect rcView,
                                       CRect, CString, int) {
    m_pParent = pParent;
    m_pListener = pListener;
    m_rcView = ToRect(rcView);
    m_nFixedByDisplayOptions = 0;
    CalcGeometry();
}

bool CEpubViewerController::IsFixedRendition(const CString& layout) {
    return !layout.IsEmpty() && layout != u"reflowable";
}

// The display-options file counts only when the unpacked book holds it and it asks for fixed layout exactly.
bool CEpubViewerController::ReadDisplayOptions(const CString& bookId, const CEpubArchive& archive) {
    const CString folder = m_pStore->GetBookFolderPath(bookId);
    if (folder.IsEmpty() || !files::Exists(folder + u"/" + kDisplayOptionsMember)) return false;
    return archive.ReadZipEntryText(kDisplayOptionsMember).Find(kFixedLayoutOption) >= 0;
}

int CEpubViewerController::OpenBook(const CString& strBookUUID) {
    CloseBook();
    m_nDisplayPending = 1;
    m_nLeftToRight = 1;
    m_strBookId = strBookUUID;
    {
        std::lock_guard<std::mutex> lock(m_storeLock);
        int size = 0;
        CString family;
        float lineHeight = 0.0f;
        m_pStore->GetDatabase().GetFontSettings(strBookUUID, &size, &family, &lineHeight);
        m_pFontSettings->SetFontSize(size);
        m_pFontSettings->SetFontFamily(family);
        m_pFontSettings->SetLineHeight(lineHeight);

        std::unique_ptr<CEpubArchive> archive = m_pStore->LoadBookContents(strBookUUID);
        if (!archive) return 0;
        m_pPackage = m_pPackageReader->OpenPackage(*archive);
        if (!m_pPackage) return 0;
        m_nFixedLayout = IsFixedRendition(m_pPackage->GetRenditionLayout()) ? 1 : 0;
        if (ReadDisplayOptions(strBookUUID, *archive)) m_nFixedLayout = m_nFixedByDisplayOptions = 1;
        m_strPackageFolder = m_pStore->GetDatabase().GetBasePath(strBookUUID);
    }
    if (m_nFixedLayout)
        m_nSpreadMode = m_nFixedByDisplayOptions || IsTwoPageSpread(m_pPackage->GetRenditionSpread()) ? 2 : 1;
    if (!m_strPackageFolder.IsEmpty() && m_strPackageFolder[m_strPackageFolder.GetLength() - 1] != u'/')
        m_strPackageFolder += u'/';
    m_nLeftToRight = m_pPackage->IsLeftToRight() ? 1 : 0;
    m_nProgressDenominator = m_pPackage->GetLinearItemCount();
    CalcGeometry();
    return ShowPageItems();
}

void CEpubViewerController::CloseBook() {
    m_pPackage.reset();
    m_strBookId.Empty();
    m_nCountingIndex = 0;
    m_nProgressDenominator = 0;
    m_nItemsCounted = 0;
    m_nSpreadMode = 2;
    ReleaseMarks();
    DeletePageItems();
}

BOOL CEpubViewerController::IsFixedLayoutBook(const CString& strBookUUID) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    std::unique_ptr<CEpubArchive> archive = m_pStore->OpenBookArchive(strBookUUID);
    std::unique_ptr<CEpubPackage> package = archive ? m_pPackageReader->OpenPackage(*archive) : nullptr;
    if (!package) return 0;
    if (ReadDisplayOptions(strBookUUID, *archive)) {
        m_nFixedByDisplayOptions = 1;
        return 1;
    }
    return IsFixedRendition(package->GetRenditionLayout()) ? 1 : 0;
}

BOOL CEpubViewerController::IsLeftToRightBook(const CString& strBookUUID) {
    std::lock_guard<std::mutex> lock(m_storeLock);
    std::unique_ptr<CEpubArchive> archive = m_pStore->OpenBookArchive(strBookUUID);
    std::unique_ptr<CEpubPackage> package = archive ? m_pPackageReader->OpenPackage(*archive) : nullptr;
    return package && package->IsLeftToRight() ? 1 : 0;
}

void CEpubViewerController::SetProgramFolder(const CString& strFolder) {
    m_strProgramFolder = strFolder;
    std::lock_guard<std::mutex> lock(m_storeLock);
    m_pStore->SetProgramFolder(strFolder);
}

void CEpubViewerController::SetGutterImages(int nStyle, const CString& strImage1, const CString& strImage2) {
    m_nGutterStyle = nStyle;
    m_strGutterImage1 = strImage1;
    m_strGutterImage2 = strImage2;
}

LRESULT CEpubViewerController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MAKE_THUMBNAILS:
            return OnMakeThumbnails(wParam, lParam);
        case WM_LOAD_CURRENT_ITEM:
            return OnLoadCurrentItem(wParam, lParam);
        case WM_REFRESH_HIGHLIGHTS:
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CEpubViewerController::OnViewClick(CWebViewWnd*, int x, int y) {
    if (!m_nFixedLayout && m_pListener) m_pListener->OnViewLButtonDown(x, y);
}

void CEpubViewerController::NotifyViewLButtonDblClk(CWebViewWnd*, int x, int y) {
    if (m_pListener) m_pListener->OnViewLButtonDblClk(x, y);
}

void CEpubViewerController::NotifyViewRButtonDown(CWebViewWnd*, int x, int y) {
    if (m_pListener) m_pListener->OnViewRButtonDown(x, y);
}

void CEpubViewerController::NotifyViewMouseMove(CWebViewWnd*, int x, int y) {
    ++g_nMouseMoves;
    if (g_nMouseMoves % 40 == 0 && m_pListener) m_pListener->OnViewMouseMove(x, y);
    if (g_nMouseMoves >= 1000) g_nMouseMoves = 0;
}

void CEpubViewerController::NotifyViewMouseWheel(short delta) {
    if (m_pListener) m_pListener->OnViewMouseWheel(delta);
}

void CEpubViewerController::NotifyPageChanged() {
    if (m_pListener) m_pListener->OnPageChanged();
}
