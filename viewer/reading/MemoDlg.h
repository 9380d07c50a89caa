// CMemoDlg: the memo popup of the reading pages: today's date, a save and a cancel button, a resize grip
// and the memo's edit. It is a child window of the page that opened it and hands a saved memo to that page
// only; the page deletes it once it has closed, never while one of its own handlers runs.
#pragma once

#include "BackBuffer.h"
#include "CString.h"
#include "EditBox.h"
#include "Wnd.h"

class CMemoDlg;

// The page a memo popup belongs to.
class CMemoOwner {
public:
    virtual ~CMemoOwner() = default;
    // A new memo on the current selection.
    virtual void AddMemo(const CString& memo) = 0;
    // The new text of the memo of the highlight the page keeps.
    virtual void UpdateMemo(const CString& memo) = 0;
    // The popup was saved or cancelled and may be deleted; called after its handler has returned.
    virtual void OnMemoClosed(CMemoDlg* memo) = 0;
};

class CMemoDlg : public CWnd {
public:
    CMemoDlg();
    ~CMemoDlg() override;

    // A hidden child of page, which owns the popup.
    bool Create(CWnd& page, CMemoOwner& owner);
    // Shown at x, y of the page, above the page's other children.
    void ShowAt(int x, int y);
    void SetMemoText(const CString& text);
    CString GetMemoText() const { return m_edit.GetText(); }
    // Hands the text to the owner, then closes.
    void SaveMemo();
    // Closes without saving.
    void CancelMemo();
    bool IsClosing() const { return m_bClosing; }

    // Today's date as "%d.%d.%d", without leading zeros.
    static CString FormatToday();
    // The popup's size while its grip is dragged to x, y of its client area.
    static SIZE ResizedTo(int x, int y);

    int m_bEditExisting = 0;  // 1 when the popup edits the memo of an existing highlight
    int m_nHotZone = 0;       // 0 none, 1 save, 2 cancel, 3 resize grip

    static constexpr int kWidth = 243;  // the template's 162 x 145 units
    static constexpr int kHeight = 239;

protected:
    bool OnPaint(HDC dc) override;
    void OnSize(int width, int height) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy() override;

private:
    void Close();

    CMemoOwner* m_pOwner = nullptr;
    CEditBox m_edit;
    CBackBuffer m_BackBuffer;
    RECT m_rcSave{};
    RECT m_rcCancel{};
    RECT m_rcResize{};
    bool m_bResizing = false;
    bool m_bMoving = false;
    POINT m_ptPress{};
    bool m_bClosing = false;
};
