#include "App.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "AboutDlg.h"
#include "DefaultApp.h"
#include "Files.h"
#include "JsonManager.h"
#include "KnownFolders.h"
#include "Loomwork.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "MessageLoop.h"
#include "PageManager.h"
#include "PopupBrowserDlg.h"
#include "ResourceModule.h"
#include "ResourceStartup.h"
#include "Splash.h"
#include "View.h"

CQuorVelMarkPCViewerApp theApp;

namespace {

// The picture of the program: the resource module holds it as icon 101.
constexpr unsigned kMainIcon = 101;
constexpr UINT kEngineWindowId = 65531;
constexpr unsigned kStrHelpFailed = 61703;  // the class library's prompt when help cannot start
constexpr unsigned kStrMainTitle = 190;

}  // namespace

CQuorVelMarkPCViewerApp::CQuorVelMarkPCViewerApp() = default;

CQuorVelMarkPCViewerApp::~CQuorVelMarkPCViewerApp() = default;

int CQuorVelMarkPCViewerApp::Run(int argc, char** argv) {
    if (!InitDisplay()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "VelmarkViewer: cannot open the display \"%s\"\n", display ? display : "");
        return 1;
    }
    if (!InitInstance(argc, argv)) {
        ExitInstance();
        return 1;
    }
    RunMessageLoopUntil([this] { return !m_pMainWnd || !m_pMainWnd->IsWindow(); }, UINT_MAX);
    return ExitInstance();
}

BOOL CQuorVelMarkPCViewerApp::InitInstance(int argc, char** argv) {
    const CString programFolder = folders::Program() + u'/';
    m_strImagesFolder = programFolder + kSkinFolderName;
    m_strSplashPath = m_strImagesFolder + u'/' + kSplashFileName;

    // The splash runs its whole display on the main loop before the start-up goes on.
    CSplash splash;
    splash.LoadBitmapFile(m_strSplashPath);
    if (splash.ShowSplash()) RunMessageLoopUntil([&splash] { return splash.IsFinished(); }, UINT_MAX);

    lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
    if (!LoadResourceModuleAtStartup()) return 0;
    if (argc > 1) m_strCommandLineFile = files::PathFromNative(argv[1]);

    m_pMainWnd = new CMainFrame;
    if (!m_pMainWnd->Create()) return 0;
    m_pMainWnd->SetIcon(kMainIcon);
    m_pMainWnd->ShowWindow(true);

    // The engine's own posted messages need a window; it is never shown.
    m_EpubViewerController.Create(m_pMainWnd->GetClientContainer(), RECT{}, kEngineWindowId, false);
    m_EpubViewerController.m_pfnShowPopupBrowser = ShowPopupBrowser;

    m_pPageManager = new CPageManager;
    m_pBookItemManager = new CBookItemManager;
    m_pJsonManager = new CJsonManager;
    m_pImageCache = new CSkinImageCache;
    m_pReadingOption = new CReadingOption;

    // Once, and only now that the view's import has every object it uses.
    m_pMainWnd->DragAcceptFiles();
    splash.DestroyWindow();
    m_bOldWindowsVersion = 0;
    m_strHelpFile = programFolder + kHelpFileName;
    return 1;
}

int CQuorVelMarkPCViewerApp::ExitInstance() {
    // Workers first: they use the engine and the library model. The window's close has stopped the
    // import already; a start-up that failed half-way may still have one.
    if (m_pMainWnd && m_pMainWnd->m_pView) m_pMainWnd->m_pView->StopImport();
    m_EpubViewerController.CloseBook();
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    delete m_pPageManager;
    m_pPageManager = nullptr;
    delete m_pBookItemManager;
    m_pBookItemManager = nullptr;
    delete m_pJsonManager;
    m_pJsonManager = nullptr;
    delete m_pImageCache;
    m_pImageCache = nullptr;
    delete m_pReadingOption;
    m_pReadingOption = nullptr;
    CAppPaths::DeleteInstance();
    m_pAppPaths = nullptr;
    m_EpubViewerController.DestroyWindow();
    lwfUninitialize();
    return m_nExitCode;
}

void CQuorVelMarkPCViewerApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal(m_pMainWnd ? m_pMainWnd->GetGtkWindow() : nullptr);
}

void CQuorVelMarkPCViewerApp::OnFileOpen() {
    if (m_pMainWnd && m_pMainWnd->m_pView) m_pMainWnd->m_pView->StartImport();
}

void CQuorVelMarkPCViewerApp::OpenHelp() {
    if (defaultapp::OpenFile(m_strHelpFile)) return;
    MessageBox(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, LoadResString(kStrHelpFailed),
               LoadResString(kStrMainTitle), MB_OK);
}
