// CEpubViewerController: the one engine object. It holds the book store and the package reader, opens a
// book by its id, lays its spine items out as pages in hidden web views, counts and turns the pages and keeps
// the reading position; it also imports, deletes and describes books.
// Threads: the import thread calls the book-level operations (import, metadata); everything else runs on the
// UI thread. Every use of the store holds the store lock for the whole operation.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "BookCatalogue.h"
#include "BookLayout.h"
#include "BookLinks.h"
#include "BookMarks.h"
#include "CString.h"
#include "ClickedLink.h"
#include "DefaultApp.h"
#include "EpubPackageReader.h"
#include "EpubStore.h"
#include "EpubViewerControllerEvent.h"
#include "FontSettings.h"
#include "LoadChain.h"
#include "PageItem.h"
#include "PageMath.h"
#include "PageText.h"
#include "PageViewListener.h"
#include "ReadingMarks.h"
#include "Rect.h"
#include "SearchResult.h"
#include "SearchWalk.h"
#include "ThumbnailWalk.h"
#include "TocItems.h"
#include "Wnd.h"

class CEpubViewerController : public CWnd,
                              public CPageViewListener,
                              private CHiddenPageLoader,
                              private CBookLayoutSite {
public:
    CEpubViewerController();
    // A store in any product folder, for tools and tests.
    explicit CEpubViewerController(const CString& productFolder);
    ~CEpubViewerController() override;
    CEpubViewerController(const CEpubViewerController&) = delete;
    CEpubViewerController& operator=(const CEpubViewerController&) = delete;

    // ---- Books: import, deletion, metadata ----
    // Unpacks the file into the book's folder and records it. On failure nothing is left behind (no
    // folder, no rows) and, when given, *pReason says why.
    bool ImportBook(const CString& epubPath, const CString& bookId, CString* pReason = nullptr);
    // Removes the book's folder (keeping sub-folders named asv...) and all its rows; false for an
    // invalid id. The imported EPUB file itself is not touched.
    bool DeleteBook(const CString& bookId);
    std::vector<structBookTitle> GetBookTitleList();
    // A copy of the cover bytes, or null; *pSize is written only when bytes are returned.
    std::unique_ptr<unsigned char[]> GetCoverImage(const CString& bookId, int* pSize);
    CString GetBookTitle(const CString& bookId);
    CString GetBookCreator(const CString& bookId);
    CString GetBookDescription(const CString& bookId);
    // The cover's archive path, relative to the book folder; "" when none.
    CString GetCoverImagePath(const CString& bookId);
    // The book's folder, creating the Book folder on the way; "" for an invalid id.
    CString GetBookFolderPath(const CString& bookId);
    // Nothing for an empty text; sub-folders whose name begins with "asv" (any case) stay.
    static void DeleteFolderTree(const CString& folder);
    // ---- Links, notes and the table of contents ----
    // Appends a copy of every entry of the book's table of contents, in the stored order; nothing for a book
    // that does not open. The open book is not disturbed.
    void GetTocItems(const CString& bookId, TocNavList& items);

    CEpubStore& GetStore() { return *m_pStore; }
    // Import, deletion and metadata; an import through it hands the book's metadata back.
    CBookCatalogue& GetCatalogue() { return *m_pCatalogue; }
    std::mutex& GetStoreLock() { return m_storeLock; }

    // ---- Opening a book ----
    // The parent window of every page view, the listener and the reading area; before every OpenBook.
    void Initialize(CWnd* pParent, CEpubViewerControllerEvent* pListener, CRect rcView,
                    CRect rcUnused = CRect(), CString strUnused = CString(), int nUnused = 0);
    // Nonzero when the first page of the book started loading; the count then runs as pages load.
    int OpenBook(const CString& strBookUUID);
    void CloseBook();
    BOOL IsFixedLayoutBook(const CString& strBookUUID);
    BOOL IsLeftToRightBook(const CString& strBookUUID);
    void SetProgramFolder(const CString& strFolder);
    void SetGutterImages(int nStyle, const CString& strImage1, const CString& strImage2);
    void SetFontSize(int size) { m_pFontSettings->SetFontSize(size); }
    void SetFontFamily(const CString& family) { m_pFontSettings->SetFontFamily(family); }
    void SetLineHeight(double lineHeight) { m_pFontSettings->SetLineHeight(lineHeight); }
    int GetFontSize() const { return m_pFontSettings->GetFontSize(); }
    CString GetFontFamily() const { return m_pFontSettings->GetFontFamily(); }
    double GetLineHeight() const { return m_pFontSettings->GetLineHeight(); }

    // ---- Layout and page counting ----
    void CalcGeometry();
    int ShowPageItems();
    // Every page view calls this once its document has loaded (or was given up).
    void CalculateItemPages(CWebViewWnd* view);
    void SetViewRects(CRect rcLeft, CRect rcRight, int = 0, int = 0);
    // Fixed layout: scales each shown page into its slot whole, from its top-left corner; the shift a host
    // computes for a zoom about the page's middle (x, y) is not needed.
    void SetZoom(float fPercent, int x, int y);
    int GetTotalPageCount() const;
    int GetCurrentPageNumber() const;
    int GetPageItemViewportWidth(int i) const;
    int GetPageItemViewportHeight(int i) const;
    BOOL IsPageItemCentered(int i) const;
    BOOL IsSpineItemCentered(int slot) const;
    int IsPageItemReflowable(int i) const;
    void DeletePageItems();
    void ResolveSearchHitPage(structSearchResult* hit) const;
    static void HtmlToPlainText(const CString& html, CString& text, BOOL fromBody);

    // ---- Turning pages ----
    // bPost: a fixed-layout turn loads its pages later through WM_LOAD_CURRENT_ITEM (from a view's callback).
    void NextPage(BOOL bPost);
    void PrevPage(BOOL bPost);
    // Pages past the end give the last page; a hit is selected once its page is shown.
    void GoToPage(int nPage, structSearchResult* pHit);

    // ---- Page items and page files ----
    structPageItem* CreatePageItem(int);
    int LoadPageItem(const CString& idref, CWebViewWnd* view, BOOL bPlayer);
    CString InjectHeadStyle(const CString& html) const { return pagetext::InjectHeadStyle(html); }
    CString PreparePageHtml(const CString& html) const;
    CString BuildPaginationCss() const;
    CString WrapFixedLayoutPage(const CString& html) const;
    // Writes the text as UTF-8 (with a byte order mark when asked) in one step: a reader never sees half a
    // file.
    static BOOL WriteTextFileUtf8(const CString& path, const CString& text, BOOL bBom);

    // ---- Input of the page views, passed on to the listener ----
    void OnViewClick(CWebViewWnd* view, int x, int y) override;
    void NotifyViewLButtonDblClk(CWebViewWnd* view, int x, int y);
    void NotifyViewRButtonDown(CWebViewWnd* view, int x, int y);
    void NotifyViewMouseMove(CWebViewWnd* view, int x, int y);
    void NotifyViewMouseWheel(short delta);
    void NotifyHighlightClick(CWebViewWnd* view, const CString& id, int x, int y);
    void NotifyMemoClick(CWebViewWnd* view, const CString& id, int x, int y);
    void NotifyPageChanged();
    void AddMediaObjectId(const CString& id) { m_arrMediaObjectIds.push_back(id); }

    // ---- State the views, tools and tests read ----
    CString GetBookId() const { return m_strBookId; }
    bool IsLeftToRight() const override { return m_nLeftToRight != 0; }
    bool IsFixedLayout() const { return m_pLayout->IsFixed(); }
    bool IsCountComplete() const { return m_layoutState.m_nCountComplete != 0; }
    int GetShownItemCount() const { return int(m_layoutState.m_arrShownItems.size()); }
    const structPageItem* GetShownItem(int i) const { return m_layoutState.ShownItem(i); }
    int GetCurrentIndex() const { return m_layoutState.m_nCurrentIndex; }
    const std::vector<CString>& GetSlotList() const { return m_layoutState.m_arrSlots; }
    // Fixed layout: the spreads held loaded beside the one on show.
    const std::vector<structHeldSpread>& GetHeldSpreads() const { return m_layoutState.m_arrHeldSpreads; }
    const CEpubPackage* GetPackage() const { return m_pPackage.get(); }
    RECT GetViewRect() const { return m_layoutState.m_rcView; }
    const pagemath::Geometry& GetGeometry() const { return m_layoutState.m_geometry; }
    RECT GetRightRect() const { return m_layoutState.m_rcRight; }

    // Members the reading views read and set.
    int m_nSpreadMode = 2;           // 1 one page per screen, 2 two
    int m_nProgressDenominator = 0;  // units the page count visits
    void (*m_pfnShowPopupBrowser)(CString url, CString title, CString fragment) = nullptr;

    // ---- Bookmarks, highlights and memos, search, thumbnails, links ----
    CString AddBookmark();
    void DeleteBookmark(const CString& bookmarkId);
    // The bookmark of the page on show ("" when none); slot selects the page of a fixed-layout book.
    CString FindBookmarkAtPage(int slot);
    // The 1-based page of a bookmark; -1 when its item is not laid out.
    int GetBookmarkPage(const CString& bookmarkId);
    void GoToBookmark(const CString& bookmarkId);
    std::vector<structBookmarkItem>& GetBookmarkList();
    // After every complete count: bookmarks move onto the first page of a spread of their item.
    void NormalizeBookmarkPercents();

    void AddHighlightFromSelection(const CString& color, int style);
    BOOL AddMemoFromSelection(const CString& memo);
    void UpdateHighlight(const CString& id, const CString& color, const CString& memo, int style);
    void DeleteHighlight(const CString& id);
    std::vector<structHighlightItem>& GetHighlightList();
    CString GetHighlightMemo(const CString& id);
    void GoToHighlight(const CString& id);
    // The highlights of one item of the open book, oldest first, for its page view.
    std::vector<structHighlightItem> LoadItemHighlights(const CString& idref);

    void Search(const CString& keyword);
    void StartSearch(const CString& keyword);
    void GetSearchResults(std::vector<structSearchResult*>& results);

    HBITMAP GetThumbnailBitmap(int index);
    // The thumbnail view's bitmap handed to done later on the main loop, without a wait.
    void RequestThumbnailBitmap(int index, std::function<void(HBITMAP)> done);
    void AddThumbnailPath(const CString& path);
    std::vector<structThumbnailItem>& GetThumbnailList();
    int GetThumbnailItemCount() const { return m_pThumbnails->GetItemCount(); }

    // A contents entry, relative to the navigation document.
    BOOL OpenLink(const CString& target);
    // A link inside the book, relative to the document at documentPath (relative to the book's folder).
    BOOL NavigateToHref(const CString& target, const CString& documentPath);
    // A click on a link of a page view: 1 when the click was taken.
    int FollowLink(CWebViewWnd* view, const structClickedLink& link, int x, int y);
    CString GetFirstLinearIdref() const;
    CString GetNextLinearIdref(const CString& idref) const;

    // How web and mail links reach the user's own programs; tests replace it.
    std::function<bool(const CString& uri)> m_pfnOpenUri = defaultapp::OpenUri;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMakeThumbnails(WPARAM, LPARAM);
    LRESULT OnLoadCurrentItem(WPARAM, LPARAM);

private:
    // What the page views report.
    void OnViewLoaded(CWebViewWnd* view) override { CalculateItemPages(view); }
    void OnViewMediaObject(const CString& id) override { AddMediaObjectId(id); }
    bool IsViewLeftToRight() const override { return IsLeftToRight(); }
    std::vector<structHighlightItem> ViewHighlights(const CString& idref) override {
        return LoadItemHighlights(idref);
    }
    int OnViewLinkClick(CWebViewWnd* view, const structClickedLink& link, int x, int y) override {
        return FollowLink(view, link, x, y);
    }
    void OnViewDoubleClick(CWebViewWnd* view, int x, int y) override { NotifyViewLButtonDblClk(view, x, y); }
    void OnViewRightButtonDown(CWebViewWnd* view, int x, int y) override {
        NotifyViewRButtonDown(view, x, y);
    }
    void OnViewMouseMove(CWebViewWnd* view, int x, int y) override { NotifyViewMouseMove(view, x, y); }
    void OnViewMouseWheel(short delta) override { NotifyViewMouseWheel(delta); }
    void OnViewHighlightClick(CWebViewWnd* view, const CString& id, int x, int y) override {
        NotifyHighlightClick(view, id, x, y);
    }
    void OnViewMemoClick(CWebViewWnd* view, const CString& id, int x, int y) override {
        NotifyMemoClick(view, id, x, y);
    }
    void OnViewKey(int turn) override;

    // What the walks of hidden page loads need and report.
    CHiddenPageLoader& Loader() { return *this; }
    void ReportThumbnails(int count) {
        if (m_pListener) m_pListener->OnThumbnailsReady(count);
    }
    void ReportSearchProgress(int percent) {
        if (m_pListener) m_pListener->OnSearchProgress(percent);
    }

    static RECT ToRect(const CRect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

    // What the layout needs of the engine.
    CBookLayoutSite& Site() { return *this; }
    structPageItem* MakePageItem(const CString& idref, int spineIndex) override;
    std::unique_ptr<structPageItem> NewPageItem(const CString& idref, int spineIndex) override;
    int LoadPageItem(const CString& idref, CWebViewWnd* view) override {
        return LoadPageItem(idref, view, 1);
    }
    const CEpubPackage* Package() const override { return m_pPackage.get(); }
    CEpubViewerControllerEvent* Listener() const override { return m_pListener; }
    void OnLayoutReset() override;
    void UpdateGeometry() override { CalcGeometry(); }
    int SpreadMode() const override { return m_nSpreadMode; }
    bool FlowsInColumns(const CString& idref) override;
    void SetProgressDenominator(int units) override { m_nProgressDenominator = units; }
    void SetGutter(CWebViewWnd* view) override;
    CString SavedIdref() override;
    float SavedPagePercent() override;
    void StorePagePercent(float percent) override;
    void StoreCurrentIdref(const CString& idref) override;
    // Writes the reading position a turn kept back, if any.
    void WritePagePercent();
    void StorePageCount(int total, const std::vector<int>& columns) override;
    std::vector<int> StoredColumnCounts() override;
    void OnCountComplete() override { NormalizeBookmarkPercents(); }
    void PostLoadCurrentItem() override;
    void PostMakeThumbnails() override;
    void ReadItemViewport(structPageItem* item) override { CBookLayout::ReadItemViewport(*item); }
    void FitHiddenItem(structPageItem* item) override;

    // Page files.
    CString ReadItemText(const CString& href);
    bool PageFilePath(const CString& relative, CString& path);
    pagetext::PageStyle CurrentPageStyle() const { return CurrentPageStyle(m_layoutState.m_geometry); }
    pagetext::PageStyle CurrentPageStyle(const pagemath::Geometry& geometry) const;
    // A document of a fixed-layout book laid out in columns.
    bool IsFlowItem(const CString& idref) const;

    // The book store and its lock.
    std::mutex m_storeLock;
    std::unique_ptr<CEpubStore> m_pStore;
    // The layout of the open book: reflowable or fixed, chosen when a book opens. Both live as long as the
    // controller, so that a book opened from inside a layout's report never ends the layout reporting. The
    // walks below hold on to the state's lists.
    structLayoutState m_layoutState;
    std::unique_ptr<CBookLayout> m_pReflowableLayout;
    std::unique_ptr<CBookLayout> m_pFixedLayout;
    CBookLayout* m_pLayout = nullptr;
    std::unique_ptr<CBookCatalogue> m_pCatalogue;
    std::unique_ptr<CBookMarks> m_pMarks;
    std::unique_ptr<CThumbnailWalk> m_pThumbnails;
    std::unique_ptr<CSearchWalk> m_pSearch;

    // The open book.
    CString m_strBookId;
    std::optional<float> m_pendingPercent;  // the reading position not yet in epub.db
    std::unique_ptr<CEpubPackage> m_pPackage;
    CString m_strPackageFolder;  // relative to the book's folder, with a trailing "/" unless empty
    int m_nGutterStyle = 0;
    CString m_strGutterImage1;
    CString m_strGutterImage2;
    CString m_strProgramFolder;
    CEpubViewerControllerEvent* m_pListener = nullptr;
    CWnd* m_pParent = nullptr;
    int m_nLeftToRight = 1;
    int m_nFixedByDisplayOptions = 0;
    std::unique_ptr<CFontSettings> m_pFontSettings = std::make_unique<CFontSettings>();
    UINT m_nNextControlId = 50000;
    std::vector<CString> m_arrMediaObjectIds;

    // Bookmarks, highlights and memos, search, thumbnails, links.
    marks::Layout MarksLayout() const;
    CWebViewWnd* LastClickedView() const;
    CWebViewWnd* SelectionView() const;
    bool AddHighlight(const CString& color, int style, const CString* pMemo);
    void RepaintView(CWebViewWnd* view);
    void ReleaseMarks();
    std::unique_ptr<structPageItem> MakeHiddenItem(const CString& idref) override;
    structPageItem* FindLoadedItem(const CString& idref) override;
    int HitColumn(CWebViewWnd& view, const CString& keyword, int occurrence);
    bool LoadHiddenItem(structPageItem& item) override;
    void FinishSearch(int run);
    CString BookRoot();
    CString DocumentPathOf(const CString& idref);
    const links::ItemsByPath& LinearItems();
    bool NavigateToItem(const CString& idref, const CString& fragment, bool fromView);
    void ShowNote(const CString& document, const CString& target, const CString& title);
    void ShowBookFile(const CString& document, const CString& target, const CString& title);
    void ShowFile(const CString& path, const CString& title, const CString& fragment);

    // The page view of the last highlight or memo click, known by its window id too: a view that page turns
    // or CloseBook deleted is never used.
    CWebViewWnd* m_pLastClickedView = nullptr;
    UINT m_nLastClickedId = 0;
    links::ItemsByPath m_linearItems;
    CString m_strLinearItemsBookId;
};
