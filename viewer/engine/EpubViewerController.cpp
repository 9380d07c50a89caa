// The engine object itself: opening and closing a book, the layout decision, and the view input that goes on
// to the listener.
#include "EpubViewerController.h"

#include "EngineMessages.h"
#include "TimingLog.h"

namespace {

// Spread values that keep two pages per screen; any other value (such as "none") shows one.
bool IsTwoPageSpread(const CString& spread) {
    // Any value not listed here, a misspelt one included, falls through to the single-page answer
    // below.
    for (const char16_t* value : {u"landscape", u"portrait", u"auto", u"both", u""})
        if (spread == value) return true;
    return false;
}

// One move counter for every page view of the program.
int g_nMouseMoves = 0;

}  // namespace

CEpubViewerController::~CEpubViewerController() {
    // Must run while the layouts, the marks and the window still exist: it records the reading
    // position and deletes the page views.
    CloseBook();
    DestroyWindow();
}

// Needed before OpenBook, because page views are created as children of m_pParent at the size of
// m_rcView, and CalcGeometry does nothing without a parent.
void CEpubViewerController::Initialize(CWnd* pParent, CEpubViewerControllerEvent* pListener, CRect rcView,
                                       CRect, CString, int) {
    m_pParent = pParent;
    m_pListener = pListener;
    m_layoutState.m_rcView = ToRect(rcView);
    m_nFixedByDisplayOptions = 0;
    CalcGeometry();
}

int CEpubViewerController::OpenBook(const CString& strBookUUID) {
    const int64_t begun = timing::Now();
    // Comes before the new id is stored, so that WritePagePercent still sees the id and package of
    // the book being left.
    CloseBook();
    m_layoutState.m_nDisplayPending = 1;
    m_nLeftToRight = 1;
    m_strBookId = strBookUUID;
    m_pMarks->SetBook(strBookUUID);
    {
        // The catalogue and the marks share this mutex, and std::mutex is not recursive: nothing
        // called inside this block may lock it again. The block ends before any page is laid out.
        std::lock_guard<std::mutex> lock(m_storeLock);
        int size = 0;
        CString family;
        float lineHeight = 0.0f;
        m_pStore->GetDatabase().GetFontSettings(strBookUUID, &size, &family, &lineHeight);
        m_pFontSettings->SetFontSize(size);
        m_pFontSettings->SetFontFamily(family);
        m_pFontSettings->SetLineHeight(lineHeight);

        std::unique_ptr<CEpubArchive> archive = m_pStore->LoadBookContents(strBookUUID);
        // CloseBook has already reset m_pPackage, so a failed opening leaves it null, and that
        // null is what ShowPageItems and the link methods test.
        if (!archive) return 0;
        m_pPackage = m_pCatalogue->GetPackageReader().OpenPackage(*archive);
        if (!m_pPackage) return 0;
        const structBookMetadata layout =
            CBookCatalogue::Describe(*m_pPackage, m_pCatalogue->HasFixedDisplayOption(strBookUUID, *archive));
        // Switched only now, because CloseBook above had to delete the old items through the
        // layout that made them.
        m_pLayout = layout.m_bFixedLayout ? m_pFixedLayout.get() : m_pReflowableLayout.get();
        m_nFixedByDisplayOptions = layout.m_bFixedByDisplayOptions ? 1 : 0;
        m_strPackageFolder = m_pStore->GetDatabase().GetBasePath(strBookUUID);
    }
    // A reflowable book keeps the 2 set by CloseBook. For a fixed one, a spread of "none" gives 1,
    // but the display options override it and give 2.
    if (IsFixedLayout())
        m_nSpreadMode = m_nFixedByDisplayOptions || IsTwoPageSpread(m_pPackage->GetRenditionSpread()) ? 2 : 1;
    // The empty test goes first, since the last index of an empty string would be -1.
    if (!m_strPackageFolder.IsEmpty() && m_strPackageFolder[m_strPackageFolder.GetLength() - 1] != u'/')
        m_strPackageFolder += u'/';
    m_nLeftToRight = m_pPackage->IsLeftToRight() ? 1 : 0;
    m_nProgressDenominator = m_pPackage->GetLinearItemCount();
    // The geometry from Initialize may have come from the other layout, so it is worked out again
    // before anything is shown.
    CalcGeometry();
    const int shown = ShowPageItems();
    timing::Log("open-book", begun, timing::Now());
    return shown;
}

void CEpubViewerController::CloseBook() {
    // First, because the lines below clear the id, the package and the page counts.
    WritePagePercent();
    m_pPackage.reset();
    m_strBookId.Empty();
    m_pMarks->SetBook(CString());
    m_layoutState.m_nCountingIndex = 0;
    m_nProgressDenominator = 0;
    m_layoutState.m_nItemsCounted = 0;
    m_nSpreadMode = 2;
    // Before the page items go: this stops the search and drops the pointer to the last clicked
    // view, which would otherwise dangle once the views are deleted.
    ReleaseMarks();
    DeletePageItems();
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
    // In a fixed-layout book a plain click is not passed on; double clicks and right clicks are
    // passed on for both layouts.
    if (!IsFixedLayout() && m_pListener) m_pListener->OnViewLButtonDown(x, y);
}

void CEpubViewerController::NotifyViewLButtonDblClk(CWebViewWnd*, int x, int y) {
    if (m_pListener) m_pListener->OnViewLButtonDblClk(x, y);
}

void CEpubViewerController::NotifyViewRButtonDown(CWebViewWnd*, int x, int y) {
    if (m_pListener) m_pListener->OnViewRButtonDown(x, y);
}

void CEpubViewerController::NotifyViewMouseMove(CWebViewWnd*, int x, int y) {
    ++g_nMouseMoves;
    // Passes on one move in 40. The reset at 1000 keeps the spacing even, since 1000 is a multiple
    // of 40: moves 960 and 1000 are reported, then the 40th of the next round.
    if (g_nMouseMoves % 40 == 0 && m_pListener) m_pListener->OnViewMouseMove(x, y);
    if (g_nMouseMoves >= 1000) g_nMouseMoves = 0;
}

void CEpubViewerController::NotifyViewMouseWheel(short delta) {
    if (m_pListener) m_pListener->OnViewMouseWheel(delta);
}

void CEpubViewerController::OnViewKey(int turn) {
    if (turn < 0) PrevPage(1);
    // A turn of 0 moves nothing, yet the listener is still told below, as it is when there was no
    // further page to turn to.
    if (turn > 0) NextPage(1);
    NotifyPageChanged();
}

void CEpubViewerController::NotifyPageChanged() {
    if (m_pListener) m_pListener->OnPageChanged();
}
