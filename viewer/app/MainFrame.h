// CMainFrame: the main window: the menu bar and eight command bars, the view, the window's placement and
// minimum size, full screen for both reading screens, the routing of keys to the keyboard shortcuts and
// of dropped files to the view, the menu commands of the library and reading screens, and the saving of
// state when the window closes. The Option.xml store of the windows lives here too.
#pragma once

#include <memory>

#include "FrameWnd.h"
#include "HotKeyManager.h"
#include "OptionStore.h"
#include "Wnd.h"

class CQuorVelMarkPCViewerView;

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The window at its initial size, hidden; false when a bar cannot be made.
    bool Create();

    void OnCommand(unsigned id) override;
    CommandState OnUpdateCommand(unsigned id) override;

    void EnterFullScreen();
    void LeaveFullScreen();
    void EnterFixedFullScreen();
    void LeaveFixedFullScreen();
    // The window size and position read from Option.xml, kept on the screen.
    void RestoreWindowPlacement();
    OptionLoad LoadOption();
    BOOL SaveOption(const CString& path);
    void ValidateOptions();
    // What a save takes from the windows.
    CWindowState GetWindowState() const;
    // Carries out WM_RELAYOUT_FRAME.
    void OnRelayoutFrame();

    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
    int m_bFullScreen = 0;
    CWnd* m_pLastFocusedPane = nullptr;
    std::unique_ptr<CQuorVelMarkPCViewerView> m_pView;
    CHotKeyManager m_HotKeyManager;

protected:
    bool OnCreate() override;
    bool OnClose() override;
    void OnDropFiles(const std::vector<CString>& paths) override;
    void OnDestroy() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnMaximizeRestore() override;
    void OnSize(int width, int height) override;
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;

private:
    // The kind of pane the focused window is; 0 for none of the program's panes.
    int FocusedPaneKind() const;
    void OnReadNow();
    void OnViewBookInfo(int tab);
    void OnCreateBookcase();
    void OnRenameBookcase();
    void OnDelete();
    void OnSettings();
    void OnSidePanelTab(int tab);
    void OnTheme(int theme);
    void OnViewList();
    void OnViewGrid();
    void OnMemo();
    // The first selected book of the focused book view; -1 when none.
    int FocusedSelection() const;
    void RelayoutCurrentBook();
    void EnterWindowFullScreen();
    void LeaveWindowFullScreen();
    void SaveCommandBars();
    void LoadCommandBars();
    // The one Option.xml store of the run: what its load found decides its saves.
    COptionStore& OptionStore();

    std::unique_ptr<COptionStore> m_pOptionStore;
};
