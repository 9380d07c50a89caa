// CQuorBookInfoDlg: the "Ebook information" dialog of one library book, on two tabs: the information sheet
// (Summary) and the review the ebook hub gives of a hub book. The caller names the book by its library
// index and the first tab, and runs the dialog modally; the hub's record arrives through ShowHubContent.
#pragma once

#include <optional>

#include "BackBuffer.h"
#include "CDialog.h"
#include "JsonManager.h"
#include "QuorBookInfoTabView.h"
#include "Wnd.h"

class CQuorBookInfoDlg;

// The dialog's client above its button row: the frame, the tabs and the review tab's rows.
class CQuorBookInfoFrame : public CWnd {
public:
    explicit CQuorBookInfoFrame(CQuorBookInfoDlg& dialog) : m_dialog(dialog) {}
    ~CQuorBookInfoFrame() override { DestroyWindow(); }

protected:
    bool OnPaint(HDC dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnSize(int, int) override { m_BackBuffer.Drop(); }

private:
    void DrawTab(HDC dc, int tab, const CString& text);
    void DrawReview(HDC dc, const RECT& panel);

    CQuorBookInfoDlg& m_dialog;
    CBackBuffer m_BackBuffer;
};

class CQuorBookInfoDlg : public CDialog {
public:
    static constexpr int kSummaryTab = 0;
    static constexpr int kReviewTab = 1;

    CQuorBookInfoDlg();
    ~CQuorBookInfoDlg() override;

    // Runs the dialog for the book at that library index, on that tab; false, and no dialog, when the
    // index names no book.
    static bool Run(GtkWindow* parent, int bookIndex, int tab);

    bool OnInitDialog() override;
    // The hub's record of the shown book; the review tab shows it.
    void ShowHubContent(const structHubContent& record);
    // Shows the tab's page: the sheet for Summary, the review rows for the other.
    void SelectTab(int tab);

    CQuorBookInfoTabView m_wndInfoSheet;
    CQuorBookInfoFrame m_wndFrame{*this};
    int m_nBookIndex = -1;
    int m_nTab = kSummaryTab;
    RECT m_rcTabs[2]{};
    std::optional<structHubContent> m_hubRecord;
    // The hub request whose answer goes to ShowHubContent; released first when the dialog goes.
    CJsonManager::HubRequest m_hubRequest;
};
