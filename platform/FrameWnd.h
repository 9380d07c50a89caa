// CFrameWnd: the program's main window. A top-level window whose client is, from the top, the menu bar,
// the command bars and the client area in which the view is placed. Key presses are offered to the
// focused window's pre-translation chain and then to the frame before anything else sees them; dropped
// files arrive as paths. UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "CString.h"
#include "CommandTarget.h"
#include "Message.h"
#include "WinTypes.h"

class CMenu;
class CAcceleratorTable;

class CFrameWnd : public CCommandTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;
    CFrameWnd(const CFrameWnd&) = delete;
    CFrameWnd& operator=(const CFrameWnd&) = delete;

    // Builds the window, hidden, with that title and size; className names it to the desktop. Runs
    // OnCreate; false (and no window) when it refuses.
    bool Create(const char* className, const CString& title, int width, int height);
    void DestroyWindow();
    bool IsWindow() const { return m_hFrame != nullptr; }
    // The top-level GtkWindow, for dialogs that belong to it.
    HWND GetSafeHwnd() const { return m_hFrame; }
    struct _GtkWindow* GetGtkWindow() const {
        return reinterpret_cast<struct _GtkWindow*>(m_hFrame);
    }
    // The container the view is created in.
    HWND GetClientContainer() const { return m_hClient; }

    // The menu bar of a menu; its commands and their states go to this frame.
    bool SetMenu(std::unique_ptr<CMenu> menu);
    void ShowMenuBar(bool show);
    bool IsMenuBarVisible() const;
    // A command bar of a toolbar resource, added below the others; hidden until shown.
    bool AddCommandBar(const CString& name, unsigned toolbarId);
    int GetCommandBarCount() const { return int(m_bars.size()); }
    void ShowCommandBar(int index, bool show);
    bool IsCommandBarVisible(int index) const;
    // Commands hidden from every command bar.
    void HideCommand(unsigned id);
    // The customise sheet of the bars, run modally; its bar choices are applied after OK. The menu bar's
    // context menu offers it as kCustomizeCommand, with a check item per bar.
    void RunCustomizeSheet();
    // Key presses not taken by pre-translation reach these bindings.
    void SetAccelerators(std::unique_ptr<CAcceleratorTable> table);
    void SetIcon(unsigned iconId);

    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void ShowWindow(bool show);
    // The outer window in screen coordinates.
    RECT GetWindowRect() const;
    void MoveWindow(int x, int y, int width, int height);
    void SetMinSize(int width, int height);
    void CenterWindow();
    void Maximize();
    bool IsMaximized() const;
    // Covers the whole screen without decorations, or goes back.
    void SetFullScreen(bool on);
    // The client area below the bars.
    SIZE GetClientSize() const;
    void Invalidate();
    // Dropped files arrive in OnDropFiles.
    void DragAcceptFiles();

    // Pre-translates and dispatches one message as a key press would: the focused window's chain first.
    BOOL RouteMessage(MSG* msg);

protected:
    virtual bool OnCreate() { return true; }
    // A request to close; true lets the window be destroyed.
    virtual bool OnClose() { return true; }
    virtual void OnDestroy() {}
    // After the whole chain of the focused window; true consumes the message.
    virtual BOOL PreTranslateMessage(MSG* msg) { return 0; }
    virtual void OnDropFiles(const std::vector<CString>& paths) {}
    // The window was maximised or restored.
    virtual void OnMaximizeRestore() {}
    // The client area's new size, at the turn of the main loop after the window got it.
    virtual void OnSize(int width, int height) {}
    // A live move or resize begins, and ends once the window has kept its place and size for a moment:
    // the window manager tells only of each new place and size.
    virtual void OnEnterSizeMove() {}
    virtual void OnExitSizeMove() {}

private:
    struct Bar;
    static int DeleteCb(HWND widget, void* event, void* self);
    static int KeyCb(HWND widget, void* event, void* self);
    static int StateCb(HWND widget, void* event, void* self);
    static int MenuBarPressCb(HWND widget, void* event, void* self);
    static int ConfigureCb(HWND widget, void* event, void* self);
    static void AllocateCb(HWND widget, void* allocation, void* self);
    static void DropCb(HWND widget, void* context, int x, int y, void* data, unsigned info, unsigned time,
                       void* self);
    static void DestroyedCb(HWND widget, void* self);

    HWND m_hFrame = nullptr;
    HWND m_hBox = nullptr;
    HWND m_hMenuBar = nullptr;
    HWND m_hClient = nullptr;
    std::unique_ptr<CMenu> m_menu;
    std::unique_ptr<CAcceleratorTable> m_accelerators;
    std::vector<std::unique_ptr<Bar>> m_bars;
    std::vector<unsigned> m_hiddenCommands;
    bool m_bMaximized = false;
    bool m_bAcceptsFiles = false;
    RECT m_rcBeforeFullScreen;
    RECT m_rcConfigured{};
    bool m_bConfigured = false;
    bool m_bSizeMoving = false;
    int m_nClientWidth = -1;
    int m_nClientHeight = -1;
    // GTK may hand one drop's data over twice: the drop it came with, so that a drop is reported once.
    void* m_pLastDrop = nullptr;
    unsigned m_nLastDropTime = 0;
};
