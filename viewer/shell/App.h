// CQuorVelMarkPCViewerApp: the one application object, theApp. It brings the program up in a fixed order,
// runs it and takes it down again; every page and dialog reaches the shared objects through its members.
#pragma once

#include <vector>

#include "AppPaths.h"
#include "BookItemManager.h"
#include "CString.h"
#include "CheckUpdate.h"
#include "EpubViewerController.h"
#include "OptionStore.h"
#include "ReadingOption.h"
#include "SkinImageCache.h"

class CJsonManager;
class CMainFrame;
class CPages;

class CQuorVelMarkPCViewerApp {
public:
    CQuorVelMarkPCViewerApp();
    ~CQuorVelMarkPCViewerApp();

    // The whole run: start-up, the message loop until the main window has gone, shut-down. Returns the
    // process's exit status.
    int Run(int argc, char** argv);
    // FALSE ends the program before the message loop.
    BOOL InitInstance(int argc, char** argv);
    int ExitInstance();

    // Commands of the application.
    void OnAppAbout();
    void OnFileOpen();
    // Opens the help page in the desktop's browser; a message when that fails.
    void OpenHelp();
    // Starts the update check when the settings name an update server.
    BOOL StartUpdateCheck();
    // ID_NEW_VERSION_AVAILABLE: offers the found installer, downloads it and opens it once verified.
    void OnNewVersion();

    // The pages of the main window; the program fills it.
    CPages* m_pPageManager = nullptr;
    CBookItemManager* m_pBookItemManager = nullptr;
    CJsonManager* m_pJsonManager = nullptr;
    CSkinImageCache* m_pImageCache = nullptr;
    CReadingOption* m_pReadingOption = nullptr;
    CAppPaths* m_pAppPaths = nullptr;
    CString m_strImagesFolder;
    CString m_strSplashPath;
    CString m_strCommandLineFile;
    int m_bImporting = 0;
    int m_bSizeMoving = 0;
    // The "screen" element as read from Option.xml: window size and position, font and reading values.
    CScreenSettings m_Screen;
    int m_bOldWindowsVersion = 0;
    CString m_strHelpFile;
    CEpubViewerController m_EpubViewerController;
    std::vector<structBookTitle>* m_pBookTitleList = nullptr;
    CCheckUpdate m_CheckUpdate;

    // The main window while it exists.
    CMainFrame* m_pMainWnd = nullptr;

private:
    int m_nExitCode = 0;
};

extern CQuorVelMarkPCViewerApp theApp;

// Where the program's files are: the program folder followed by these.
inline constexpr char16_t kSplashFileName[] = u"velmarkViewer_splash.bmp";
inline constexpr char16_t kHelpFileName[] = u"velmarkviewer.html";
