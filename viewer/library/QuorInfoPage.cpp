/*
 * Runs a side pane that picks which books the my-books page shows, and takes books dropped onto
 * its rows. Painting and hit testing are tied together: drawing stores each row's and button's
 * rectangle, and the mouse handlers look points up in those stored rectangles, so a click is
 * judged by the last paint. A choice by mouse or key ends in SelectBookcase or RefreshLibrary,
 * which set the selection fields and then hand the folder to ShowShelf. A book drag runs in order
 * through OnBeginBookDrag, TrackBookDrag and DropBooks. Folder indices and scroll position are
 * shared by all these paths.
 */
#include "QuorInfoPage.h"

#include <algorithm>

#include "App.h"
#include "BookReading.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "CoverGridLayout.h"
#include "CoverThumbnail.h"
#include "DlgDel.h"
#include "DlgInputFolderName.h"
#include "DragImage.h"
#include "LibraryActions.h"
#include "LibraryPaneLayout.h"
#include "LibrarySkin.h"
#include "MessageBox.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "QuorToolBarPage.h"
#include "ResourceModule.h"
#include "ShelfOperations.h"
#include "StringFormat.h"
#include "TextDraw.h"
#include "Thumbnail.h"

namespace {

using namespace librarypane;

// String ids for LoadResString. The text of kStrDeleteBookcase is used as a format that takes the
// bookcase's name.
constexpr unsigned kStrMyLibrary = 138;
constexpr unsigned kStrCurrentBook = 299;
constexpr unsigned kStrDeleteBookcase = 351;
constexpr unsigned kStrDefaultBookcase = 386;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrCreateBookcase = 205;
constexpr unsigned kStrImportEbook = 361;
// Menu ids, of which OnRButtonDown loads one according to the row that was pressed.
constexpr unsigned kMenuBookcase = 230;
constexpr unsigned kMenuDefaultBookcase = 253;
constexpr unsigned kMenuLibraryRow = 254;

void ShowMessage(unsigned id) {
    MessageBox(nullptr, LoadResString(id), LoadResString(kStrMainTitle));
}

}  // namespace

CQuorInfoPage::CQuorInfoPage() = default;

CQuorInfoPage::~CQuorInfoPage() {
    m_pDragImage.reset();
    DestroyWindow();
}

// The layout is taken only after the window exists, because RecalcLayout reads its client
// rectangle. Returns 0 when the window could not be made.
BOOL CQuorInfoPage::CreatePage(CWnd* parent, const RECT& rect) {
    if (!CreatePageWindow(parent, rect)) return 0;
    RecalcLayout();
    return 1;
}

void CQuorInfoPage::RecalcLayout() {
    const RECT client = GetClientRect();
    m_nClientWidth = client.right;
    m_nClientHeight = client.bottom;
}

// Callers set the selection fields first; this only passes the choice on. The second heading line
// is a copy of the folder's name, so a renamed folder has to be shown again for the heading to
// follow. Without a page manager nothing is changed.
void CQuorInfoPage::ShowShelf(CBookItem* folder) {
    CPages* pages = theApp.m_pPageManager;
    if (!pages) return;
    pages->ShowPage(PAGE_KIND_LIBRARY);
    CQuorMyBooksPage& books = pages->MyBooksPage();
    books.m_strText1 = LoadResString(kStrMyLibrary);
    books.m_strText2 = folder ? folder->m_strName : CString();
    books.m_strText3.Empty();
    books.ReloadBookPages(0, 2, folder);
    books.Invalidate();
    Invalidate();
}

// Row 7 and a folder index of -1 belong together: both say that the whole library is shown.
// Setting one without the other would leave the painted band and the keyboard handling at odds.
void CQuorInfoPage::RefreshLibrary() {
    m_nFocusedRow = 7;
    m_nSelectedFolder = m_nMarkedBookcase = -1;
    ShowShelf(nullptr);
}

// An index that finds no folder, such as -1 or one that is gone, falls back to the whole library,
// so callers need not check it first.
void CQuorInfoPage::SelectBookcase(int folderIndex) {
    CBookItem* folder =
        theApp.m_pBookItemManager ? theApp.m_pBookItemManager->FindFolderByIndex(folderIndex) : nullptr;
    if (!folder) {
        RefreshLibrary();
        return;
    }
    // Leaving row 7 stops the "My Library" row from being painted as selected beside the bookcase.
    m_nFocusedRow = -1;
    m_nSelectedFolder = m_nMarkedBookcase = folderIndex;
    ShowShelf(folder);
}

void CQuorInfoPage::ToggleFold() {
    // The flag is flipped before the message goes out. SendMessage returns only after the owner
    // has handled it, so the owner already meets the new state.
    m_bExpanded = m_bExpanded == 1 ? 0 : 1;
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_LIBRARY_PANE_FOLDED);
    Invalidate();
}

void CQuorInfoPage::ShowBookcaseList(bool open) {
    // Works only while the "My Library" row is the selection; with a bookcase selected the request
    // is ignored.
    if (m_nFocusedRow != 7) return;
    m_bLibraryOpen = open ? 1 : 0;
    Invalidate();
}

// Up from the first bookcase goes to "My Library" at the top of the list.
void CQuorInfoPage::SelectPrevBookcase() {
    // Covers both index 0, the first bookcase, and -1, the whole library, where there is nothing
    // further up.
    if (m_nSelectedFolder <= 0) {
        RefreshLibrary();
        ScrollTo(0);
    } else {
        SelectBookcase(m_nSelectedFolder - 1);
        // SelectBookcase has just changed m_nSelectedFolder, so this scrolls to the new row, not
        // the one that was left.
        ScrollRowIntoView(m_nSelectedFolder);
    }
    SetFocus();
}

void CQuorInfoPage::SelectNextBookcase() {
    const int count = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_nFolderCount : 0;
    // From the whole library (-1) the next index is 0, the first bookcase. With 3 bookcases and
    // index 2 selected, 3 < 3 fails and the selection stays on the last one.
    if (m_nSelectedFolder + 1 < count) {
        SelectBookcase(m_nSelectedFolder + 1);
        ScrollRowIntoView(m_nSelectedFolder);
    }
    Invalidate();
    SetFocus();
}

// The range depends on whether the current book's section is open, so a change to that section, to
// the number of bookcases or to the pane's height can lower the maximum.
int CQuorInfoPage::ScrollRangeMax() const {
    const CBookItemManager* library = theApp.m_pBookItemManager;
    const int count = library ? int(library->m_arrFolders.size()) : 0;
    const bool open = library && library->m_pCurrentBook && m_bCurrentBookOpen;
    return MaxScrollPosition(PaneScrollRange(count, open, m_nClientHeight));
}

void CQuorInfoPage::ScrollTo(int position) {
    // Callers may pass a position beyond either end, as paging and the wheel do; it is brought
    // back into range here.
    m_nScrollPos = std::clamp(position, 0, ScrollRangeMax());
    Invalidate();
}

void CQuorInfoPage::ScrollRowIntoView(int folderIndex) {
    const CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library || !m_bLibraryOpen || folderIndex < 0) return;
    const bool current = library->m_pCurrentBook != nullptr;
    const int count = int(library->m_arrFolders.size());
    const ScrollRange range = PaneScrollRange(count, current && m_bCurrentBookOpen, m_nClientHeight);
    // This top already has the scroll position taken into account, so the band below is in client
    // coordinates and must be computed with the same m_nScrollPos that is passed beside it.
    const int top = LibraryRowTop(m_nScrollPos, current, m_bCurrentBookOpen != 0);
    ScrollTo(ScrollForSelectedRow(BookcaseBand(top, folderIndex, m_nClientWidth), m_nScrollPos,
                                  m_nClientHeight, range));
}

void CQuorInfoPage::OnCreateNewBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library) return;
    // A refused name shows its message and opens a new dialog; the loop ends on an accepted name
    // or when the dialog closes with anything but OK.
    for (;;) {
        CDlgInputFolderName dialog(0);
        if (dialog.DoModal() != CDialog::kIdOk) break;
        // The check returns 0 for a usable name, otherwise the string id of the message that
        // explains the refusal. Its last argument is true for a new bookcase and false for a
        // rename.
        if (const unsigned refusal = CheckBookcaseName(*library, dialog.m_strName, true)) {
            ShowMessage(refusal);
            continue;
        }
        library->AddFolder(dialog.m_strName);
        break;
    }
    Invalidate();
}

void CQuorInfoPage::OnRenameBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    // The hot row wins over the selected one: OnCommand puts the menu's row there, so a rename
    // from the menu reaches that row even while another bookcase is on show.
    const int target = m_nHotBookcase >= 0 ? m_nHotBookcase : m_nSelectedFolder;
    if (!library || !library->FindFolderByIndex(target)) return;
    for (;;) {
        CDlgInputFolderName dialog(1);
        if (dialog.DoModal() != CDialog::kIdOk) break;
        if (const unsigned refusal = CheckBookcaseName(*library, dialog.m_strName, false)) {
            ShowMessage(refusal);
            continue;
        }
        library->RenameFolder(target, dialog.m_strName);
        break;
    }
    // Selecting the bookcase again makes ShowShelf copy the new name into the heading. A renamed
    // bookcase that is not on show needs only the repaint.
    if (target == m_nSelectedFolder) SelectBookcase(target);
    Invalidate();
}

void CQuorInfoPage::OnDeleteBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library) return;
    // Index 0 is the default bookcase and is turned away before any question is asked.
    if (m_nSelectedFolder == 0) {
        ShowMessage(kStrDefaultBookcase);
        return;
    }
    if (const CBookItem* folder = library->FindFolderByIndex(m_nSelectedFolder)) {
        // The question carries the bookcase's name, and nothing is deleted until it is confirmed.
        if (ConfirmDelete(strfmt::Format(LoadResString(kStrDeleteBookcase), folder->m_strName), 1)) {
            CBookReferences refs = LibraryReferences();
            DeleteBookcase(*library, m_nSelectedFolder, refs, RemoveBookFromEngine);
        }
    }
    // A deletion can make the remembered row index name another bookcase or none, so it is
    // dropped. Going back to the whole library also brings the selection fields and the shelf back
    // in step after OnCommand has put the menu's row into m_nSelectedFolder.
    m_nHotBookcase = -1;
    RefreshLibrary();
    // The list may now be shorter; passing the old position through ScrollTo clamps it to the new
    // range.
    ScrollTo(m_nScrollPos);
}

void CQuorInfoPage::OnImportEbook() {
    theApp.OnFileOpen();
}

void CQuorInfoPage::OpenCurrentBook() {
    CPages* pages = theApp.m_pPageManager;
    CBookItem* book = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    if (!pages || !book) return;
    // The book is noted in this pane and in the icon page before it is opened, so both hold the
    // same last opened book.
    m_pLastOpenedBook = pages->MyBooksPage().m_BookIconPage.m_pLastOpenedBook = book;
    OpenBookForReading(book);
}

void CQuorInfoPage::OnBeginBookDrag() {
    m_pDragImage = CreateDragImage();
    // The drag counts as begun only if there is an image. With nothing selected, or when the image
    // cannot be made, the flag stays 0 and the later tracking and dropping do nothing.
    m_bBookDragging = m_pDragImage ? 1 : 0;
}

std::unique_ptr<CDragImage> CQuorInfoPage::CreateDragImage() const {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!pages || !library) return nullptr;
    const std::vector<CBookItem*> books = BooksAtIndices(*library, pages->MyBooksPage().DraggedSelection());
    const int count = int(books.size());
    if (count <= 0) return nullptr;
    // One cover is 90 by 120 and each further one is shifted by 15. One book gives side 15 and an
    // image of 90 by 120; three or more give side 45 and 120 by 150, which just holds the third
    // cover at 30,30.
    const int side = 15 * std::min(count, 3);
    auto image = std::make_unique<CDragImage>();
    const bool made = image->Create(side + 75, side + 105, [&](HDC dc) {
        // Drawn from the last cover to the first, so that the first book is painted over the
        // others and ends on top.
        for (int j = std::min(count, 3) - 1; j >= 0; --j) {
            const int d = 15 * j;
            const RECT cover{d, d, d + 90, d + 120};
            // A book without a thumbnail gets the generic cover picture at the same size, so the
            // stack keeps its shape.
            if (HBITMAP thumb = CoverThumbnailOf(*books[size_t(j)]))
                StretchBitmap(dc, thumb, cover);
            else
                DrawSkin(dc, "cover_epub", cover);
            DrawRectOutline(dc, RECT{d, d, d + 90, d + 120}, 1, RGB(0xFF, 0xFF, 0xFF));
        }
    });
    return made ? std::move(image) : nullptr;
}

// Both offsets are measured in the owner view, which serves as the common ground. With the page at
// 250,40 and this pane at 0,40, the page's point 10,5 becomes 260,5 here. Without an owner view
// the point is returned as it came.
POINT CQuorInfoPage::FromPage(const CWnd& page, POINT point) const {
    if (!m_pOwnerView) return point;
    const POINT from = page.GetOffsetIn(*m_pOwnerView);
    const POINT mine = GetOffsetIn(*m_pOwnerView);
    return POINT{point.x + from.x - mine.x, point.y + from.y - mine.y};
}

void CQuorInfoPage::TrackBookDrag(const CWnd& from, POINT point) {
    if (!m_bBookDragging) return;
    const POINT mine = FromPage(from, point);
    if (m_pDragImage) {
        // Screen point 0,0 in client coordinates is the negated position of the pane, so
        // subtracting it turns a client point into a screen point. For a pane at 100,200 the
        // origin is -100,-200, and 30,40 becomes 130,240.
        const POINT origin = ScreenToClient(POINT{0, 0});
        m_pDragImage->MoveTo(POINT{mine.x - origin.x, mine.y - origin.y});
    }
    // The ordinary move handler marks the row under the pointer and sets its tooltip. Flags of 0
    // keep it out of the thumb dragging branch.
    OnMouseMove(0, mine);
}

// Index and name of every moved book change together; a drop outside the bookcase rows moves nothing.
void CQuorInfoPage::DropBooks(const CWnd& from, POINT point) {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    // Released ahead of the checks, so the image goes away even when the drop is turned down.
    m_pDragImage.reset();
    if (!m_bBookDragging || !pages || !library) return;
    m_bBookDragging = 0;
    const int target = BookcaseAt(FromPage(from, point));
    CQuorMyBooksPage& books = pages->MyBooksPage();
    // The books are collected before EndBookDrag is called, so the list to move no longer depends
    // on what the view does with its selection.
    const std::vector<CBookItem*> moving = BooksAtIndices(*library, books.DraggedSelection());
    books.EndBookDrag();
    // The target is shown only when the move succeeded; otherwise the shelf on show stays.
    if (target >= 0 && MoveBooksToBookcase(*library, moving, target)) SelectBookcase(target);
    m_nHotBookcase = -1;
    // The drag went through OnMouseMove, which left a hover band and a tooltip behind; -2 stands
    // for no hovered row.
    m_nHoverRow = -2;
    HideToolTip();
    Invalidate();
}

int CQuorInfoPage::BookcaseAt(POINT point) const {
    if (!theApp.m_pBookItemManager || !m_bExpanded || !m_bLibraryOpen) return -1;
    std::vector<RECT> rows;
    // Uses the rectangles stored by the last DrawLibraryRows. One entry is added per folder,
    // hidden or not, so that positions in rows match positions in m_arrFolders.
    for (const auto& folder : theApp.m_pBookItemManager->m_arrFolders)
        rows.push_back(ToRect(folder->m_rcLayout[0]));
    const int row = RowAt(rows, point, m_nClientHeight);
    // RowAt gives a position in the list, while the rest of the pane works with the folder's own
    // m_nIndex, so it is translated here.
    return row >= 0 ? theApp.m_pBookItemManager->m_arrFolders[row]->m_nIndex : -1;
}

// The bottom bar first, then the handle strip, then the regions in the order they may overlap.
int CQuorInfoPage::HitTest(POINT point, int* bookcase) const {
    *bookcase = -1;
    // Tested before the expanded flag, because the handle is the one place that must still answer
    // when the pane is folded.
    if (covergrid::PtInRect(m_rcFoldHandle, point)) return kHitFoldHandle;
    if (!m_bExpanded) return kHitNone;
    // Rows can be scrolled beneath the bottom bar. A point in the bar ends here, on a button or on
    // nothing, so a covered row does not catch it.
    if (point.y > m_nClientHeight - kBottomBarHeight) {
        if (covergrid::PtInRect(m_rcCreateButton, point)) return kHitCreateButton;
        if (covergrid::PtInRect(m_rcImportButton, point)) return kHitImportButton;
        return kHitNone;
    }
    if (point.x > m_nClientWidth - kEdgeWidth) return kHitNone;
    if (covergrid::PtInRect(m_rcTab, point)) return kHitTab;
    // The same holds at the top: a row scrolled under the tab strip gets no press.
    if (point.y < kTabHeight) return kHitNone;
    // The assignment leaves *bookcase at -1 when no row is hit, which callers rely on for every
    // other hit code.
    if ((*bookcase = BookcaseAt(point)) >= 0) return kHitBookcase;
    const bool current = theApp.m_pBookItemManager && theApp.m_pBookItemManager->m_pCurrentBook;
    if (current && covergrid::PtInRect(m_rcCurrentBookArrow, point)) return kHitCurrentBookArrow;
    if (covergrid::PtInRect(m_rcLibraryArrow, point)) return kHitLibraryArrow;
    if (covergrid::PtInRect(m_rcLibraryRow, point)) return kHitLibraryRow;
    if (current && covergrid::PtInRect(m_rcCurrentBook, point)) return kHitCurrentBook;
    return kHitNone;
}

bool CQuorInfoPage::PressScrollBar(POINT point) {
    const RECT track = ScrollTrack(m_nClientWidth, m_nClientHeight);
    const CBookItemManager* library = theApp.m_pBookItemManager;
    const int count = library ? int(library->m_arrFolders.size()) : 0;
    const ScrollRange range =
        PaneScrollRange(count, library && library->m_pCurrentBook && m_bCurrentBookOpen, m_nClientHeight);
    const RECT thumb = ScrollThumb(range, m_nScrollPos, m_nClientWidth, m_nClientHeight);
    // A thumb whose bottom is 0 or less means that there is nothing to scroll and no bar is
    // painted, so the press is left to the pane's other regions.
    if (!m_bExpanded || thumb.bottom <= 0 || !covergrid::PtInRect(track, point)) return false;
    // Keeps the distance from the thumb's top: a press at y 75 on a thumb starting at 60 stores
    // 15. Above or below the thumb the list moves by one page towards the pointer.
    if (point.y >= thumb.top && point.y < thumb.bottom)
        m_nThumbGrab = point.y - thumb.top;
    else
        ScrollTo(m_nScrollPos + (point.y < thumb.top ? -range.page : range.page));
    Invalidate();
    return true;
}

void CQuorInfoPage::OnLButtonDown(UINT, POINT point) {
    // The scroll bar goes first; a press it takes must not also select or open something.
    if (PressScrollBar(point)) return;
    int bookcase = -1;
    switch (m_nHotItem = HitTest(point, &bookcase)) {
        case kHitTab:
            if (theApp.m_pPageManager) theApp.m_pPageManager->ToolBarPage().Invalidate();
            RefreshLibrary();
            break;
        case kHitFoldHandle:
            ToggleFold();
            break;
        case kHitLibraryArrow:
            m_bLibraryOpen = m_bLibraryOpen ? 0 : 1;
            ScrollTo(m_nScrollPos);
            break;
        case kHitCurrentBookArrow:
            m_bCurrentBookOpen = m_bCurrentBookOpen ? 0 : 1;
            // Opening or closing this section changes the scroll range, so the position is clamped
            // again; ScrollTo also asks for the repaint.
            ScrollTo(m_nScrollPos);
            break;
        case kHitLibraryRow:
            RefreshLibrary();
            break;
        case kHitBookcase:
            // OnRenameBookcase looks at the hot row first, so it is kept equal to the row just
            // selected.
            m_nHotBookcase = bookcase;
            SelectBookcase(bookcase);
            break;
        case kHitCreateButton:
            OnCreateNewBookcase();
            break;
        case kHitImportButton:
            OnImportEbook();
            break;
        case kHitCurrentBook:
            OpenCurrentBook();
            break;
        default:
            // An empty place: the marks go, what the shelves show stays.
            m_nMarkedBookcase = -1;
            m_nFocusedRow = -1;
            Invalidate();
            break;
    }
}

void CQuorInfoPage::OnLButtonUp(UINT, POINT) {
    // -1 ends a thumb drag. It has to be reset on every release, since 0 is a valid grab at the
    // thumb's very top.
    m_nThumbGrab = -1;
    SetFocus();
    Invalidate();
}

void CQuorInfoPage::OnMouseMove(UINT flags, POINT point) {
    // The button flag is checked as well, so that a grab left over from a release the pane did not
    // see does not go on scrolling.
    if (m_nThumbGrab >= 0 && (flags & MK_LBUTTON)) {
        const CBookItemManager* library = theApp.m_pBookItemManager;
        const int count = library ? int(library->m_arrFolders.size()) : 0;
        const ScrollRange range =
            PaneScrollRange(count, library && library->m_pCurrentBook && m_bCurrentBookOpen, m_nClientHeight);
        // The pointer minus the grab distance is where the thumb's top should be: caught at 15, a
        // pointer at y 95 asks for a top of 80. The thumb therefore does not jump to the pointer.
        ScrollTo(PositionForThumbTop(range, point.y - m_nThumbGrab, m_nClientWidth, m_nClientHeight));
        return;
    }
    int bookcase = -1;
    const int hit = HitTest(point, &bookcase);
    // A bookcase gives its index, the "My Library" row -1 and everything else -2, which is why -1
    // cannot be used for no hover here.
    const int hoverRow = hit == kHitBookcase ? bookcase : hit == kHitLibraryRow ? -1 : -2;
    // Compared before the fields are overwritten, so that a move within the same region causes no
    // repaint.
    const bool changed = hit != m_nHotItem || bookcase != m_nHotBookcase || hoverRow != m_nHoverRow;
    m_nHotItem = hit;
    m_nHotBookcase = bookcase;
    m_nHoverRow = hoverRow;
    const CBookItemManager* library = theApp.m_pBookItemManager;
    if (hit == kHitBookcase && library && library->FindFolderByIndex(bookcase))
        SetToolTipText(library->FindFolderByIndex(bookcase)->m_strName);
    else if (hit == kHitCurrentBook && library && library->m_pCurrentBook)
        SetToolTipText(library->m_pCurrentBook->m_strTitle);
    else if (hit == kHitCreateButton)
        SetToolTipText(LoadResString(kStrCreateBookcase));
    else if (hit == kHitImportButton)
        SetToolTipText(LoadResString(kStrImportEbook));
    else
        HideToolTip();
    if (changed) Invalidate();
}

void CQuorInfoPage::OnMouseWheel(UINT, short delta, POINT) {
    if (!m_bExpanded || delta == 0 || ScrollRangeMax() <= 0) return;
    // A negative delta moves down the list. One wheel message is one fixed step, whatever the size
    // of its delta.
    ScrollTo(m_nScrollPos + (delta < 0 ? kWheelStep : -kWheelStep));
}

// The menu acts on the row it was opened on; the shelf on show stays until a command changes it.
void CQuorInfoPage::OnRButtonDown(UINT, POINT point) {
    int folder = -1;
    const int hit = HitTest(point, &folder);
    // Only the two kinds of row have a menu. For the "My Library" row the folder index is still -1
    // and is stored as such.
    if (hit != kHitBookcase && hit != kHitLibraryRow) return;
    m_nMenuBookcase = folder;
    // Index 0 has a menu of its own, separate from that of the other bookcases.
    const unsigned id = folder < 0 ? kMenuLibraryRow : folder == 0 ? kMenuDefaultBookcase : kMenuBookcase;
    std::unique_ptr<CMenu> menu = CMenu::Load(id);
    // If the menu or its first submenu is not available, no menu appears. The loaded menu stays
    // alive in this function until tracking returns.
    if (CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr) popup->TrackPopupMenu(this, GetSafeHwnd());
    Invalidate();
}

void CQuorInfoPage::OnCommand(unsigned id) {
    // The rename handler starts from m_nHotBookcase and the delete handler from m_nSelectedFolder,
    // so the menu's row is copied into the matching field before the command is sent. The pointer
    // has usually left the row by then, so the hover value would not do.
    if (id == ID_RENAME_BOOKCASE) m_nHotBookcase = m_nMenuBookcase;
    if (id == ID_DELETE_BOOKCASE) m_nSelectedFolder = m_nMenuBookcase;
    SendMessage(WM_COMMAND, id);
}

LRESULT CQuorInfoPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BEGIN_BOOK_DRAG) {
        OnBeginBookDrag();
        return 0;
    }
    // Commands from OnCommand arrive here through SendMessage. The id is in the low word; ids not
    // listed go on to the base class.
    if (message == WM_COMMAND) {
        switch (LOWORD(wParam)) {
            case ID_CREATE_BOOKCASE:
                OnCreateNewBookcase();
                return 0;
            case ID_RENAME_BOOKCASE:
                OnRenameBookcase();
                return 0;
            case ID_DELETE_BOOKCASE:
                OnDeleteBookcase();
                return 0;
            case ID_IMPORT_EBOOK:
                OnImportEbook();
                return 0;
            default:
                break;
        }
    }
    return CQuorBasePage::WindowProc(message, wParam, lParam);
}

bool CQuorInfoPage::OnPaint(HDC dc) {
    PaintBuffered(dc, RGB(0xFF, 0xFF, 0xFF));
    return false;
}

void CQuorInfoPage::DrawCurrentBook(HDC dc, const CBookItem& book, int top) {
    // The hit rectangle is stored with the same top that is painted, so it follows the scrolling;
    // top may be negative.
    m_rcCurrentBookArrow = RECT{2, top + 6, 18, top + 22};
    DrawSkin(dc, m_bCurrentBookOpen ? "Folding_Down" : "Folding_Right", 2, top + 6, 16, 16);
    DrawTextInBox(dc, LoadResString(kStrCurrentBook), PageFont(12, true),
                  TextBox{RECT{20, top + 3, 262, top + 27}, TextAlign::kLeft, true}, RGB(0x18, 0x18, 0x18));
    // While the section is closed the title line is the press area. Once open, it is replaced
    // below by the area of the cover and texts.
    m_rcCurrentBook = RECT{20, top, 262, top + kRowHeight};
    if (!m_bCurrentBookOpen) return;
    if (HBITMAP thumb = CoverThumbnailOf(book))
        StretchBitmap(dc, thumb, RECT{24, top + 33, 94, top + 134});
    else
        DrawSkin(dc, "cover_epub", 24, top + 33, 70, 101);
    // The frame goes on after the cover: it starts 2 pixels further out on the left and top and
    // covers the cover's edges.
    DrawSkin(dc, "bookbg", 22, top + 31, 75, 106);
    if (m_nHotItem == kHitCurrentBook) DrawSkin(dc, "bookbg_focused", 22, top + 31, 74, 105);
    m_rcCurrentBook = RECT{24, top + 33, 163, top + 134};
    const auto text = [&](const CString& value, bool bold, COLORREF color, int y) {
        DrawTextInBox(dc, value, PageFont(12, bold),
                      TextBox{RECT{99, y, 236, y + 15}, TextAlign::kLeft, true}, color);
    };
    text(book.GetTitle(), true, RGB(0x4A, 0x4A, 0x4A), top + 69);
    text(book.GetCreator(), false, RGB(0x9C, 0x9C, 0x9C), top + 89);
    text(strfmt::Format(u"(%s/%spage)", book.GetRecentBookPage(), book.GetTotalPage()), false,
         RGB(0x4A, 0x4A, 0x4A), top + 109);
}

// "My Library" and, while the list is open, the bookcase rows with their hover and selection bands.
void CQuorInfoPage::DrawLibraryRows(HDC dc, int top, int cx, int cy) {
    const bool librarySelected = m_nFocusedRow == 7;
    const RECT band{0, top, cx - kEdgeWidth, top + kRowHeight};
    COLORREF text = RGB(0x18, 0x18, 0x18);
    // Selection goes before hover: a selected row under the pointer keeps its yellow band and dark
    // text.
    if (librarySelected) {
        FillSolidRect(dc, band, RGB(0xFF, 0xE0, 0x76));
    } else if (m_nHoverRow == -1) {
        FillSolidRect(dc, band, RGB(0x7E, 0xB8, 0xE5));
        text = RGB(0xFF, 0xFF, 0xFF);
    }
    m_rcLibraryArrow = RECT{2, top + 4, 18, top + 20};
    DrawSkin(dc, m_bLibraryOpen ? "Folding_Down" : "Folding_Right", 2, top + 4, 16, 16);
    DrawTextInBox(dc, LoadResString(kStrMyLibrary), PageFont(12, true),
                  TextBox{RECT{20, top, 262, top + kRowHeight}, TextAlign::kLeft, true}, text);
    m_rcLibraryRow = RECT{20, top, 262, top + kRowHeight};
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library) return;
    for (const auto& folder : library->m_arrFolders) {
        // Hidden rows answer no pointer.
        folder->m_rcLayout[0] = CRect{};
        if (!m_bLibraryOpen) continue;
        // The row is placed by the folder's own index, not by its position in the vector, and the
        // marks below are compared with that same index.
        const int i = folder->m_nIndex;
        const RECT row = BookcaseRowRect(top, i);
        folder->m_rcLayout[0] = ToCRect(row);
        COLORREF name = RGB(0x18, 0x18, 0x18);
        // The marked bookcase decides the band, not m_nSelectedFolder, so a press on an empty
        // place can remove the band while the shelf stays.
        if (i == m_nMarkedBookcase) {
            FillSolidRect(dc, SelectionBand(top, i, cx, cy), RGB(0xFF, 0xE0, 0x76));
        } else if (i == m_nHoverRow) {
            FillSolidRect(dc, BookcaseBand(top, i, cx), RGB(0x7E, 0xB8, 0xE5));
            name = RGB(0xFF, 0xFF, 0xFF);
        }
        DrawSkin(dc, "Folding_Right", 20, row.bottom - 20, 16, 16);
        DrawSkin(dc, "Book", 36, row.bottom - 21, 16, 16);
        DrawTextInBox(dc, folder->m_strName, PageFont(12),
                      TextBox{RECT{52, row.top, 52 + 138, row.bottom}, TextAlign::kLeft, true}, name);
    }
}

// Painted over whatever scrolled under them: the tab, the scroll bar and the bottom bar.
void CQuorInfoPage::DrawTabAndBars(HDC dc, int cx, int cy) {
    DrawSkin(dc, "panel_tapbg", 120, 0, 122, kTabHeight);
    FillSolidRect(dc, RECT{0, 0, 120, 20}, RGB(0xFF, 0xFF, 0xFF));
    DrawLine(dc, 119.5, 0, 119.5, 20, 1, RGB(0x8C, 0x96, 0x9C));
    m_rcTab = RECT{-2, 0, 117, 24};
    DrawTextInBox(dc, LoadResString(kStrMyLibrary), PageFont(12), TextBox{m_rcTab, TextAlign::kCenter, true},
                  RGB(0x18, 0x18, 0x18));
    const CBookItemManager* library = theApp.m_pBookItemManager;
    const int count = library ? int(library->m_arrFolders.size()) : 0;
    const ScrollRange range =
        PaneScrollRange(count, library && library->m_pCurrentBook && m_bCurrentBookOpen, cy);
    const RECT thumb = ScrollThumb(range, m_nScrollPos, cx, cy);
    // Same test as in PressScrollBar, so the bar is painted exactly when it can be pressed in the
    // open pane.
    if (thumb.bottom > 0) DrawPageScrollBar(dc, ScrollTrack(cx, cy), thumb, m_nThumbGrab >= 0);
    const int bar = cy - kBottomBarHeight;
    DrawSkin(dc, "panel_toolbg", 0, bar, cx - kEdgeWidth, kBottomBarHeight);
    // Both buttons hang on the bottom bar, and the create button also on the right edge, so their
    // rectangles are stored anew at each paint. The highlight is 24 pixels square and reaches 2
    // pixels past the 20-pixel icon on each side.
    m_rcImportButton = RECT{10, bar + 6, 30, bar + 26};
    m_rcCreateButton = RECT{cx - 40, bar + 6, cx - 20, bar + 26};
    if (m_nHotItem == kHitImportButton) DrawSkin(dc, "iconbutton_16_focus", 8, bar + 4, 24, 24);
    if (m_nHotItem == kHitCreateButton) DrawSkin(dc, "iconbutton_16_focus", cx - 42, bar + 4, 24, 24);
    DrawSkin(dc, "AddBook", 10, bar + 6, 20, 20);
    DrawSkin(dc, "AddFolder", cx - 40, bar + 6, 20, 20);
}

void CQuorInfoPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    // The painted size replaces the one from RecalcLayout, so hit tests and scrolling use the
    // measures of the picture on screen.
    m_nClientWidth = cx;
    m_nClientHeight = cy;
    FillSolidRect(dc, RECT{0, 0, cx, cy}, RGB(0xFF, 0xFF, 0xFF));
    // The edge strip: its outline on the pane's last 8 pixels, a white column and the grey fill inside.
    FillSolidRect(dc, RECT{cx - 6, 0, cx, cy}, RGB(0xF0, 0xF1, 0xF3));
    FillSolidRect(dc, RECT{cx - 8, 0, cx - 7, cy}, RGB(0x8C, 0x96, 0x9C));
    FillSolidRect(dc, RECT{cx - 1, 0, cx, cy}, RGB(0x8C, 0x96, 0x9C));
    // Stored before the folded case returns, since the handle must work there too. At a height of
    // 600 it spans y 276 to 325, 49 pixels.
    m_rcFoldHandle = RECT{cx - 8, cy / 2 - 24, cx, cy / 2 + 25};
    DrawSkin(dc, m_bExpanded ? "InfoPaneFold" : "InfoPaneExpand", cx - 8, cy / 2 - 24, 8, 49);
    if (!m_bExpanded) return;
    // Fewer bookcases or a closed section may end the list above the old position.
    m_nScrollPos = std::clamp(m_nScrollPos, 0, ScrollRangeMax());
    const CBookItem* current =
        theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_pCurrentBook : nullptr;
    // Emptied first, so that without a current book no area of an earlier one remains.
    m_rcCurrentBook = m_rcCurrentBookArrow = RECT{};
    // The scroll position is subtracted here and in LibraryRowTop, so both sections move together;
    // the drawing functions receive tops that are already scrolled.
    if (current) DrawCurrentBook(dc, *current, kFirstTop - m_nScrollPos);
    DrawLibraryRows(dc, LibraryRowTop(m_nScrollPos, current != nullptr, m_bCurrentBookOpen != 0), cx, cy);
    DrawTabAndBars(dc, cx, cy);
}

// This slot and the extra one below are left to EmptyPageSlot; what the pane shows is drawn in
// DrawContents.
void CQuorInfoPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorInfoPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
