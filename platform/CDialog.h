// CDialog: a window built from a dialog template of the resource module, with every control at the
// template's place. Buttons report their ids as commands: 1 (OK) and 2 (Cancel) end a modal run through
// OnOK and OnCancel, others reach OnCommand; the user's choice in a drop-down list reaches OnSelChange.
// Escape and closing the window count as Cancel. A dialog may add controls of its own at run time. UI
// thread only.
#pragma once

#include <gtk/gtk.h>

#include <map>

#include "CString.h"
#include "CommandTarget.h"
#include "DialogUnits.h"
#include "ResourceFormat.h"
#include "WinTypes.h"

class CDialog : public CCommandTarget {
public:
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;

    explicit CDialog(unsigned templateId);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Builds the window, hidden, and runs OnInitDialog; false when the process's resource module has no
    // such template or the window exists already.
    bool Create(GtkWindow* parent = nullptr);
    // Builds, shows and runs the dialog until EndDialog; returns its result, -1 when it cannot be built.
    int DoModal(GtkWindow* parent = nullptr);
    void EndDialog(int result);
    void DestroyWindow();

    // The GtkDialog, null while the dialog has no window.
    GtkWindow* GetWindow() const { return m_window; }
    // The client area that holds the template's controls.
    GtkWidget* GetClientArea() const { return m_layout; }
    unsigned GetTemplateId() const { return m_templateId; }
    // The client area's size in pixels, as the template sets it; zero while the dialog has no window.
    int GetClientWidth() const { return m_layout ? m_clientWidth : 0; }
    int GetClientHeight() const { return m_layout ? m_clientHeight : 0; }
    // The control of that id (the first one for the unnamed -1); null when there is none.
    GtkWidget* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const CString& text);
    // A progress bar's position within 0 .. range.
    void SetDlgItemProgress(int id, int position, int range);
    CString GetDlgItemText(int id) const;
    void ShowDlgItem(int id, bool show);
    // A picture control shows the resource module's bitmap of that id; false when there is none.
    bool SetDlgItemBitmap(int id, unsigned bitmapId);
    void ShowWindow(bool show);
    // The window's caption.
    void SetWindowText(const CString& text);
    // The control of that id becomes an empty container at its place and size, for a window of another
    // library (a web view) to fill; null when there is no such control.
    GtkWidget* MakeDlgItemHost(int id);

    // A control made at run time, visible, at a rectangle of the client area in pixels (the template's
    // size and dialog units do not apply); false while the dialog has no window.
    bool CreateDlgItem(const resfmt::DialogControl& control, const DialogRect& pixels);
    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    // Check boxes. Setting the mark reports no click: only the user's click reaches OnCommand.
    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;
    // Drop-down lists. Setting the selection (-1 none) reports no change; GetDlgItemText gives the text
    // of the selected string, empty with none.
    int AddComboString(int id, const CString& text);
    int FindComboStringExact(int id, const CString& text) const;
    int GetComboCurSel(int id) const;
    void SetComboCurSel(int id, int index);
    // Tab controls: a tab of that text at index (-1 the end); its index, -1 when id is no tab control.
    int InsertTabItem(int id, int index, const CString& text);
    int GetTabCurSel(int id) const;
    // Every control shows its text in that face (the generic sans-serif face where it is missing) and
    // size in points.
    void SetControlFont(const CString& face, int points);
    // The client area and the controls drawn on it are white.
    void SetWhiteBackground();
    // A 1-pixel line across the client area at y pixels, 10 pixels in from either side, under the
    // controls (between a dialog's content and its buttons).
    void SetSeparatorLine(int y, COLORREF color);

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(kIdOk); }
    virtual void OnCancel() { EndDialog(kIdCancel); }
    void OnCommand(unsigned id) override;
    // The user chose another string of a drop-down list.
    virtual void OnSelChange(unsigned id) {}
    // A key pressed anywhere in the dialog, before its controls see it; true consumes it.
    virtual bool PreTranslateKeyDown(unsigned virtualKey) { return false; }

private:
    struct Control {
        GtkWidget* placed;  // what the layout holds
        GtkWidget* inner;   // what holds the text (a multi-line edit sits in a scrolled window)
    };

    void BuildControls(const resfmt::DialogTemplate& dialogTemplate);
    GtkWidget* MakeControl(const resfmt::DialogControl& control, GtkWidget** inner);
    void AddControl(const resfmt::DialogControl& control, const DialogRect& pixels);
    static void OnButtonClickedCb(GtkWidget* button, gpointer self);
    static void OnComboChangedCb(GtkWidget* combo, gpointer self);
    static gboolean OnDeleteCb(GtkWidget* window, GdkEvent* event, gpointer self);
    static gboolean OnKeyPressCb(GtkWidget* window, GdkEventKey* event, gpointer self);
    static void OnDestroyCb(GtkWidget* window, gpointer self);
    static gboolean OnDrawBorderCb(GtkWidget* window, cairo_t* cr, gpointer self);
    static gboolean OnDrawSeparatorCb(GtkWidget* layout, cairo_t* cr, gpointer self);

    unsigned m_templateId;
    GtkWindow* m_window = nullptr;
    GtkWidget* m_layout = nullptr;
    std::multimap<int, Control> m_controls;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = -1;
    int m_nSeparatorY = -1;
    COLORREF m_separatorColor = 0;
};
