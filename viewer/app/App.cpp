#include "App.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "AboutDlg.h"
#include "CommandIds.h"
#include "DefaultApp.h"
#include "DlgDownload.h"
#include "Files.h"
#include "JsonManager.h"
#include "KnownFolders.h"
#include "Loomwork.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "MessageLoop.h"
#include "PageManager.h"
#include "PopupBrowserDlg.h"
#include "Profile.h"
#include "ResourceModule.h"
#include "ResourceStartup.h"
#include "Splash.h"
#include "StringFormat.h"
#include "Utf.h"
#include "Version.h"
#include "View.h"

CQuorVelMarkPCViewerApp theApp;

namespace {

// The picture of the program: the resource module holds it as icon 101.
constexpr unsigned kMainIcon = 101;
constexpr UINT kEngineWindowId = 65531;
constexpr unsigned kStrHelpFailed = 61703;  // the class library's prompt when help cannot start
constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrNewVersion = 388;
// The per-user setting that names the update server; none: no check.
constexpr char kUpdateSection[] = "Update";
constexpr char kUpdateServerValue[] = "Server";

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

    // Most starts end in a book: its first page need not wait for a web process to start, which it does
    // while the splash shows.
    lwfStartWebProcessAhead();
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
    StartUpdateCheck();
    m_bOldWindowsVersion = 0;
    m_strHelpFile = programFolder + kHelpFileName;
    return 1;
}

int CQuorVelMarkPCViewerApp::ExitInstance() {
    // The update check is never waited for: its request stops and its news is dropped.
    m_CheckUpdate.Abandon();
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

BOOL CQuorVelMarkPCViewerApp::StartUpdateCheck() {
    if (!m_CheckUpdate.m_pHttp) m_CheckUpdate.m_pHttp = std::make_unique<XHttp>();
    m_CheckUpdate.m_pHttp->Load(folders::Program());
    CString version;
    version.Format("%d.%d.%d.%d", VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR, VELMARK_VERSION_PATCH,
                   VELMARK_VERSION_TWEAK);
    const CString server = profile::GetString(kUpdateSection, kUpdateServerValue, CString());
    m_CheckUpdate.Start(server, version, [this] {
        if (m_pMainWnd && m_pMainWnd->IsWindow()) m_pMainWnd->OnCommand(ID_NEW_VERSION_AVAILABLE);
    });
    return TRUE;
}

void CQuorVelMarkPCViewerApp::OnNewVersion() {
    const UpdateOffer offer = m_CheckUpdate.GetOffer();
    if (offer.url.empty()) return;
    HWND owner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    const CString question =
        strfmt::FormatMessage(LoadResString(kStrNewVersion), CString(u"Quor VelmarkViewer"),
                              CString(utf::ToUtf16(offer.version).c_str()));
    if (MessageBox(owner, question, LoadResString(kStrMainTitle), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const CString url(utf::ToUtf16(UrlDecode(offer.url)).c_str());
    // Without a hash to check it against, the installer is never run: its page is opened instead.
    if (offer.sha256.empty()) {
        if (url.Find(u"https://") == 0 || url.Find(u"http://") == 0) defaultapp::OpenUri(url);
        return;
    }
    CDlgDownload download(url, offer.sha256);
    if (download.DoModal(m_pMainWnd ? m_pMainWnd->GetGtkWindow() : nullptr) != IDOK) return;
    const CString path = download.GetFilePath();
    if (!path.IsEmpty()) defaultapp::OpenFile(path);
}
