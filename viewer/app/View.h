// CQuorVelMarkPCViewerView: the main frame's client and the parent of every page. It finishes the start-up
// at the first turn of the message loop, takes the pages' private messages (screen switches, layouts,
// full screen), keeps the book views' Shift and Ctrl flags and lets Escape leave full screen.
#pragma once

#include <vector>

#include "BookItem.h"
#include "CString.h"
#include "ImportWorker.h"
#include "Wnd.h"

class CQuorVelMarkPCViewerView : public CWnd {
public:
    CQuorVelMarkPCViewerView();
    ~CQuorVelMarkPCViewerView() override;

    // The first initialisation; FALSE when the pages cannot be made.
    BOOL InitialUpdate();
    void ShowFixedReadingPages();
    BOOL PreTranslateMessage(MSG* msg) override;
    // The view's own commands; false for a command it does not handle.
    bool OnViewCommand(unsigned id);
    bool HandlesCommand(unsigned id) const;

    // The import of e-books, all on the one import worker: the files chosen in the file dialog, or dropped
    // files and folders.
    void StartImport();
    void ImportPaths(const std::vector<CString>& paths, ImportRoad road = ImportRoad::kDrop);
    // Cancels the import and waits for its thread; every book it finished is in the library.
    void StopImport();

    int m_bFullScreen = 0;
    CImportWorker m_ImportWorker;

protected:
    bool OnCreate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    // Draws nothing: the pages cover the view.
    bool OnPaint(HDC dc) override { return false; }

private:
    void RelayoutForClient(BOOL recalc);
    void OpenCommandLineBook();
};
