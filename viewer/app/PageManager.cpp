/*
 * Turns plans into window calls: PlanShowPage decides which pages a screen shows and
 * PlanPageLayout where they go, while the code here gathers their input and carries out their
 * answers. PageSlot ties the parts together: it indexes the creation rectangles and a show plan's
 * pages, names the page of a layout step, and Page() maps it to the member object. CreatePages
 * comes first, since the other steps act on the windows it makes. ShowPage then belongs before
 * LayoutPages, as in the view's first initialisation, because a layout reads which pages are
 * visible at that moment.
 */
#include "PageManager.h"

#include "App.h"
#include "MainFrame.h"

namespace {

// The rectangle each page is created at, in creation order.
constexpr RECT kCreateRects[kSlotCount] = {
    {0, 0, 250, 0}, {0, 0, 8, 0},   {0, 0, 250, 0}, {250, 0, 0, 0}, {250, 0, 0, 0},
    {250, 0, 0, 0}, {250, 0, 0, 0}, {250, 0, 0, 0}, {250, 0, 0, 0},
};

// Does nothing for a null memo or one whose window does not exist, so ShowPage can pass a page's
// memo pointer unchecked.
void ShowMemo(CMemoDlg* memo, bool show) {
    if (memo && memo->IsWindow()) memo->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

CPageManager::CPageManager() = default;

CPageManager::~CPageManager() = default;

CPageManager* ThePageManager() {
    // The program is the only one to fill theApp.m_pPageManager, always with a CPageManager.
    return static_cast<CPageManager*>(theApp.m_pPageManager);
}

// A value without a case of its own, kSlotNone included, ends in the default and yields the fixed
// spec page, so a caller has to rule out kSlotNone first.
CQuorBasePage& CPageManager::Page(PageSlot slot) {
    switch (slot) {
        case kSlotToolBar:
            return m_ToolBarPage;
        case kSlotShowSpec:
            return m_ShowSpecPage;
        case kSlotInfo:
            return m_InfoPage;
        case kSlotMyBooks:
            return m_MyBooksPage;
        case kSlotShowBook:
            return m_ShowBookPage;
        case kSlotShowBookToolbar:
            return m_ShowBookToolbarPage;
        case kSlotFixedShowBook:
            return m_FixedShowBookPage;
        case kSlotFixedShowBookToolbar:
            return m_FixedShowBookToolbarPage;
        default:
            return m_FixedShowSpecPage;
    }
}

// A client area of 1000 by 700 gives 1000 by 620. Without a main window the result is 0 by -80, as
// the height is not clamped.
SIZE CPageManager::PageSizeOfFrame() const {
    SIZE size = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetClientSize() : SIZE{};
    size.cy -= 80;
    return size;
}

BOOL CPageManager::CreatePages(CWnd* parent) {
    const SIZE size = PageSizeOfFrame();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const RECT& rect = kCreateRects[slot];
        BOOL created = 0;
        switch (slot) {
            case kSlotToolBar:
                created = m_ToolBarPage.CreatePage(parent, rect);
                break;
            case kSlotShowSpec:
                created = m_ShowSpecPage.CreatePage(parent, rect);
                break;
            case kSlotInfo:
                created = m_InfoPage.CreatePage(parent, rect);
                break;
            case kSlotMyBooks:
                created = m_MyBooksPage.CreatePage(parent, rect);
                break;
            case kSlotShowBook:
                created = m_ShowBookPage.CreatePage(parent, rect);
                break;
            case kSlotShowBookToolbar:
                created = m_ShowBookToolbarPage.CreatePage(parent, rect);
                break;
            case kSlotFixedShowBook:
                created = m_FixedShowBookPage.CreatePage(parent, rect);
                break;
            case kSlotFixedShowBookToolbar:
                created = m_FixedShowBookToolbarPage.CreatePage(parent, rect);
                break;
            case kSlotFixedShowSpec:
                created = m_FixedShowSpecPage.CreatePage(parent, rect);
                break;
        }
        // Stops at the first failure and leaves the pages already made in place; the view's
        // InitialUpdate then ends before it shows or lays out anything.
        if (!created) return 0;
        // Replaces the creation rectangle at once. All pages now cover the same area, until a
        // layout gives them their own places.
        Page(PageSlot(slot)).MoveWindow(0, 0, size.cx, size.cy);
    }
    return 1;
}

void CPageManager::ResizePages() {
    const SIZE size = PageSizeOfFrame();
    for (int slot = 0; slot < kSlotCount; ++slot) Page(PageSlot(slot)).MoveWindow(0, 0, size.cx, size.cy);
}

void CPageManager::ShowPage(int kind) {
    const bool fullScreen = theApp.m_pMainWnd && theApp.m_pMainWnd->m_bFullScreen;
    const PageShowPlan plan = PlanShowPage(kind, fullScreen);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // An unchanged page keeps whatever visibility it had, so the result can depend on the
        // screen shown before.
        if (plan.pages[slot] == PageVisibility::kUnchanged) continue;
        Page(PageSlot(slot)).ShowWindow(plan.pages[slot] == PageVisibility::kShow ? SW_SHOW : SW_HIDE);
    }
    if (plan.hideShowBookMemo) ShowMemo(m_ShowBookPage.m_pMemoDlg, false);
    // Runs after the hiding, so a plan that sets both flags leaves the memo shown.
    if (plan.showShowBookMemo) ShowMemo(m_ShowBookPage.m_pMemoDlg, true);
    if (plan.showFixedMemo) ShowMemo(m_FixedShowBookPage.m_pMemoDlg, true);
    if (plan.focus != kSlotNone) Page(plan.focus).SetFocus();
    // Stored after the windows are switched and focused: code that runs during those calls still
    // gets the previous kind from CurrentPageKind(). Without plan.store the previous kind stays.
    if (plan.store) m_nPageKind = kind;
    m_ShowBookPage.ShowBusyCursor();
}

PageLayoutState CPageManager::GetLayoutState() {
    PageLayoutState state;
    state.infoExpanded = m_InfoPage.m_bExpanded != 0;
    state.infoVisible = m_InfoPage.IsWindowVisible();
    state.specOpen = m_ShowSpecPage.m_bOpen != 0;
    state.specVisible = m_ShowSpecPage.IsWindowVisible();
    state.fixedSpecOpen = m_FixedShowSpecPage.m_bOpen != 0;
    state.fixedSpecVisible = m_FixedShowSpecPage.IsWindowVisible();
    // Only the value 1 counts as pinned, whereas the open and expanded flags above accept any
    // non-zero value.
    state.toolbarPinned = m_ShowBookPage.m_bToolbarPinned == 1;
    state.fixedToolbarPinned = m_FixedShowBookPage.m_bToolbarPinned == 1;
    state.fullScreen = theApp.m_pMainWnd && theApp.m_pMainWnd->m_bFullScreen;
    return state;
}

void CPageManager::LayoutPages(int cx, int cy, BOOL bRecalc) {
    // The state is read once, before the first step runs, so steps that show or hide a page cannot
    // alter the plan being carried out.
    for (const PageLayoutStep& step : PlanPageLayout(cx, cy, bRecalc, GetLayoutState())) RunLayoutStep(step);
}

void CPageManager::RunLayoutStep(const PageLayoutStep& step) {
    CQuorBasePage& page = Page(step.slot);
    switch (step.action) {
        case PageLayoutStep::kPlace:
            // MoveWindow takes a size, not a right and bottom edge: a rect from 250 to 1000 across
            // passes a width of 750.
            page.MoveWindow(step.rect.left, step.rect.top, step.rect.Width(), step.rect.Height());
            break;
        case PageLayoutStep::kPlaceShown:
            page.MoveWindow(step.rect.left, step.rect.top, step.rect.Width(), step.rect.Height());
            page.ShowWindow(SW_SHOW);
            // The pages are siblings that may overlap, so a page shown by a step is also raised
            // above the others.
            page.BringToTop();
            break;
        case PageLayoutStep::kPlaceHidden:
            page.MoveWindow(step.rect.left, step.rect.top, step.rect.Width(), step.rect.Height());
            page.ShowWindow(SW_HIDE);
            break;
        case PageLayoutStep::kInvalidate:
            page.Invalidate();
            break;
        case PageLayoutStep::kStoreSize:
        // Both actions end in the page's own RecalcLayout; a slot not listed below is left alone.
        case PageLayoutStep::kRecalc:
            switch (step.slot) {
                case kSlotToolBar:
                    m_ToolBarPage.RecalcLayout();
                    break;
                case kSlotInfo:
                    m_InfoPage.RecalcLayout();
                    break;
                case kSlotMyBooks:
                    m_MyBooksPage.RecalcLayout();
                    break;
                case kSlotShowSpec:
                    m_ShowSpecPage.RecalcLayout();
                    break;
                case kSlotFixedShowSpec:
                    m_FixedShowSpecPage.RecalcLayout();
                    break;
                case kSlotFixedShowBook:
                    m_FixedShowBookPage.RecalcLayout();
                    break;
                default:
                    break;
            }
            break;
    }
}
