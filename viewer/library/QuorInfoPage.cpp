#include "QuorInfoPage.h"

#include "App.h"
#include "CMenu.h"
#include "CommandIds.h"
#include "CoverGridLayout.h"
#include "DlgDel.h"
#include "DlgInputFolderName.h"
#include "LibraryActions.h"
#include "LibrarySkin.h"
#include "MessageBox.h"
#include "Pages.h"
#include "PrivateMessages.h"
#include "QuorMyBooksPage.h"
#include "QuorShowBookPage.h"
#include "ResourceModule.h"
#include "ShelfOperations.h"
#include "StringFormat.h"
#include "TextDraw.h"

namespace {

constexpr int kRowHeight = 24;
constexpr int kBottomBarHeight = 32;
constexpr unsigned kStrMyLibrary = 138;
constexpr unsigned kStrCurrentBook = 299;
constexpr unsigned kStrDeleteBookcase = 351;
constexpr unsigned kStrDefaultBookcase = 386;
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kMenuBookcase = 230;
constexpr unsigned kMenuDefaultBookcase = 253;
constexpr unsigned kMenuLibraryRow = 254;

void ShowMessage(unsigned id) {
    MessageBox(nullptr, LoadResString(id), LoadResString(kStrMainTitle));
}

}  // namespace

CQuorInfoPage::CQuorInfoPage() = default;

CQuorInfoPage::~CQuorInfoPage() {
    DestroyWindow();
}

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

void CQuorInfoPage::RefreshLibrary() {
    m_nFocusedRow = 7;
    m_nSelectedFolder = -1;
    ShowShelf(nullptr);
}

void CQuorInfoPage::SelectBookcase(int folderIndex) {
    CBookItem* folder =
        theApp.m_pBookItemManager ? theApp.m_pBookItemManager->FindFolderByIndex(folderIndex) : nullptr;
    if (!folder) {
        RefreshLibrary();
        return;
    }
    m_nFocusedRow = -1;
    m_nSelectedFolder = folderIndex;
    ShowShelf(folder);
}

void CQuorInfoPage::ToggleFold() {
    m_bExpanded = m_bExpanded == 1 ? 0 : 1;
    if (m_pOwnerView) m_pOwnerView->SendMessage(WM_LIBRARY_PANE_FOLDED);
    Invalidate();
}

void CQuorInfoPage::SelectPrevBookcase() {
    if (m_nSelectedFolder <= 0)
        RefreshLibrary();
    else
        SelectBookcase(m_nSelectedFolder - 1);
}

void CQuorInfoPage::SelectNextBookcase() {
    const int count = theApp.m_pBookItemManager ? theApp.m_pBookItemManager->m_nFolderCount : 0;
    if (m_nSelectedFolder + 1 < count) SelectBookcase(m_nSelectedFolder + 1);
}

void CQuorInfoPage::OnCreateNewBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library) return;
    for (;;) {
        CDlgInputFolderName dialog(0);
        if (dialog.DoModal() != CDialog::kIdOk) break;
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
    if (target == m_nSelectedFolder) SelectBookcase(target);
    Invalidate();
}

void CQuorInfoPage::OnDeleteBookcase() {
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!library) return;
    if (m_nSelectedFolder == 0) {
        ShowMessage(kStrDefaultBookcase);
        return;
    }
    if (const CBookItem* folder = library->FindFolderByIndex(m_nSelectedFolder)) {
        if (ConfirmDelete(strfmt::Format(LoadResString(kStrDeleteBookcase), folder->m_strName), 1)) {
            CBookReferences refs = LibraryReferences();
            CPages* pages = theApp.m_pPageManager;
            DeleteBookcase(*library, m_nSelectedFolder, refs, [pages](const CBookItem& book) {
                if (pages && pages->ShowBookPage().m_pCurrentBook == &book)
                    theApp.m_EpubViewerController.CloseBook();
                theApp.m_EpubViewerController.DeleteBook(book.m_strBookUUID);
            });
        }
    }
    m_nHotBookcase = -1;
    RefreshLibrary();
}

void CQuorInfoPage::OnImportEbook() {
    theApp.OnFileOpen();
}

void CQuorInfoPage::OnBeginBookDrag() {
    CPages* pages = theApp.m_pPageManager;
    m_bBookDragging = pages && !pages->MyBooksPage().ShownSelection().empty() ? 1 : 0;
}

void CQuorInfoPage::TrackBookDrag(POINT point) {
    if (!m_bBookDragging) return;
    const int hot = BookcaseAt(point);
    if (hot != m_nHotBookcase) {
        m_nHotBookcase = hot;
        Invalidate();
    }
}

// Index and name of every moved book change together; a drop outside the bookcase rows moves nothing.
void CQuorInfoPage::DropBooks(POINT point) {
    CPages* pages = theApp.m_pPageManager;
    CBookItemManager* library = theApp.m_pBookItemManager;
    if (!m_bBookDragging || !pages || !library) return;
    m_bBookDragging = 0;
    const int target = BookcaseAt(point);
    CQuorMyBooksPage& books = pages->MyBooksPage();
    const std::vector<CBookItem*> moving = BooksAtIndices(*library, books.ShownSelection());
    books.EndBookDrag();
    if (target >= 0 && MoveBooksToBookcase(*library, moving, target)) SelectBookcase(target);
    m_nHotBookcase = -1;
    Invalidate();
}

int CQuorInfoPage::BookcaseAt(POINT point) const {
    if (!theApp.m_pBookItemManager || !m_bExpanded) return -1;
    for (const auto& folder : theApp.m_pBookItemManager->m_arrFolders) {
        const RECT row = ToRect(folder->m_rcLayout[0]);
        if (point.y >= row.top && point.y < row.bottom && point.x < m_nClientWidth - 8)
            return folder->m_nIndex;
    }
    return -1;
}

void CQuorInfoPage::OnLButtonDown(UINT, POINT point) {
    if (covergrid::PtInRect(m_rcFoldHandle, point)) {
        ToggleFold();
    } else if (!m_bExpanded) {
        return;
    } else if (covergrid::PtInRect(m_rcImportButton, point)) {
        OnImportEbook();
    } else if (covergrid::PtInRect(m_rcCreateButton, point)) {
        OnCreateNewBookcase();
    } else if (covergrid::PtInRect(m_rcLibraryRow, point)) {
        RefreshLibrary();
    } else if (const int folder = BookcaseAt(point); folder >= 0) {
        SelectBookcase(folder);
    }
}

void CQuorInfoPage::OnMouseMove(UINT, POINT point) {
    const int hot = BookcaseAt(point);
    if (hot != m_nHotBookcase) {
        m_nHotBookcase = hot;
        Invalidate();
    }
}

// The menu acts on the row it was opened on; the shelf on show stays until a command changes it.
void CQuorInfoPage::OnRButtonDown(UINT, POINT point) {
    if (!m_bExpanded) return;
    const int folder = BookcaseAt(point);
    if (folder < 0 && !covergrid::PtInRect(m_rcLibraryRow, point)) return;
    m_nMenuBookcase = folder;
    const unsigned id = folder < 0 ? kMenuLibraryRow : folder == 0 ? kMenuDefaultBookcase : kMenuBookcase;
    std::unique_ptr<CMenu> menu = CMenu::Load(id);
    if (CMenu* popup = menu ? menu->GetSubMenu(0) : nullptr) popup->TrackPopupMenu(this, GetSafeHwnd());
    Invalidate();
}

void CQuorInfoPage::OnCommand(unsigned id) {
    if (id == ID_RENAME_BOOKCASE) m_nHotBookcase = m_nMenuBookcase;
    if (id == ID_DELETE_BOOKCASE) m_nSelectedFolder = m_nMenuBookcase;
    SendMessage(WM_COMMAND, id);
}

LRESULT CQuorInfoPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BEGIN_BOOK_DRAG) {
        OnBeginBookDrag();
        return 0;
    }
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

void CQuorInfoPage::DrawContents(HDC dc, int, int, int cx, int cy) {
    m_nClientWidth = cx;
    m_nClientHeight = cy;
    // The edge strip: its outline on the pane's last 8 pixels, a white column and the grey fill inside.
    FillSolidRect(dc, RECT{cx - 6, 0, cx, cy}, RGB(0xF0, 0xF1, 0xF3));
    FillSolidRect(dc, RECT{cx - 8, 0, cx - 7, cy}, RGB(0x8C, 0x96, 0x9C));
    FillSolidRect(dc, RECT{cx - 1, 0, cx, cy}, RGB(0x8C, 0x96, 0x9C));
    m_rcFoldHandle = RECT{cx - 8, cy / 2 - 24, cx, cy / 2 + 25};
    DrawSkin(dc, m_bExpanded ? "InfoPaneFold" : "InfoPaneExpand", cx - 8, cy / 2 - 24, 8, 49);
    if (!m_bExpanded) return;
    CBookItemManager* library = theApp.m_pBookItemManager;
    int y = 29;
    if (const CBookItem* current = library ? library->m_pCurrentBook : nullptr) {
        DrawTextInBox(dc, LoadResString(kStrCurrentBook), PageFont(12, true),
                      TextBox{RECT{20, y + 3, 262, y + 27}, TextAlign::kLeft, true}, RGB(0x18, 0x18, 0x18));
        DrawTextInBox(dc, current->m_strTitle, PageFont(12, true),
                      TextBox{RECT{24, y + 30, cx - 12, y + 45}, TextAlign::kLeft, true},
                      RGB(0x4A, 0x4A, 0x4A));
        y += 56;
    }
    m_rcLibraryRow = RECT{0, y, cx - 8, y + kRowHeight};
    const bool librarySelected = m_nFocusedRow == 7;
    if (librarySelected) FillSolidRect(dc, m_rcLibraryRow, RGB(0xFF, 0xE0, 0x76));
    DrawSkin(dc, "Folding_Down", 2, y + 4, 16, 16);
    DrawTextInBox(dc, LoadResString(kStrMyLibrary), PageFont(12, true),
                  TextBox{RECT{20, y, 262, y + kRowHeight}, TextAlign::kLeft, true}, RGB(0x18, 0x18, 0x18));
    y += kRowHeight + 2;
    if (library) {
        for (const auto& folder : library->m_arrFolders) {
            const RECT row{0, y, cx - 8, y + kRowHeight};
            folder->m_rcLayout[0] = ToCRect(row);
            if (folder->m_nIndex == m_nSelectedFolder && !librarySelected)
                FillSolidRect(dc, row, RGB(0xFF, 0xE0, 0x76));
            else if (folder->m_nIndex == m_nHotBookcase)
                FillSolidRect(dc, row, RGB(0x7E, 0xB8, 0xE5));
            DrawSkin(dc, "Book", 36, y + 4, 16, 16);
            const int count = library->CountBooksInFolder(folder->m_nIndex);
            DrawTextInBox(dc, strfmt::Format(u"%s (%d)", folder->m_strName, count), PageFont(12),
                          TextBox{RECT{56, y, cx - 16, y + kRowHeight}, TextAlign::kLeft, true},
                          RGB(0x18, 0x18, 0x18));
            y += kRowHeight;
        }
    }
    const int bar = cy - kBottomBarHeight;
    DrawSkin(dc, "panel_toolbg", 0, bar, cx - 8, kBottomBarHeight);
    m_rcImportButton = RECT{10, bar + 6, 30, bar + 26};
    m_rcCreateButton = RECT{cx - 40, bar + 6, cx - 20, bar + 26};
    DrawSkin(dc, "AddBook", 10, bar + 6, 20, 20);
    DrawSkin(dc, "AddFolder", cx - 40, bar + 6, 20, 20);
}

void CQuorInfoPage::DrawAltContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}

void CQuorInfoPage::DrawExtraContents(HDC graphics, int x, int y, int cx, int cy) {
    EmptyPageSlot(graphics, x, y, cx, cy);
}
