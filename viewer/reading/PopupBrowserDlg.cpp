#include "PopupBrowserDlg.h"

#include "App.h"
#include "Dispatcher.h"
#include "MessageBox.h"
#include "Pages.h"
#include "QuorShowBookPage.h"
#include "ResourceModule.h"
#include "StringFormat.h"
#include "TopLevelWindow.h"

namespace {

constexpr unsigned kStrMainTitle = 190;
constexpr unsigned kStrOpenFailed = 413;
constexpr unsigned long kWhite = 0x00FFFFFF;

// The program window that both book pages lie in.
const CWnd* BookPage() {
    return theApp.m_pPageManager ? &theApp.m_pPageManager->ShowBookPage() : nullptr;
}

// The first element of that tag gets zero margins and padding.
void ClearMargins(_CLIENT_HANDLE* client, const CString& tag) {
    _NODELIST_HANDLE* list = lwfGetElementByTagName(client, tag);
    if (!list) return;
    if (lwfGetNodeListLength(list) > 0) {
        if (_DOMNODE_HANDLE* node = lwfGetNodeByIndex(list, 0)) {
            for (const char16_t* property : {u"margin", u"margin-left", u"padding"})
                lwfSetInlineStyle(node, property, u"0px");
            lwfReleaseNode(node);
        }
    }
    lwfReleaseNodeList(list);
}

}  // namespace

CPopupBrowserDlg::CPopupBrowserDlg(const CString& url, const CString& title, const CString& targetId)
    : CDialog(kTemplateId), m_strUrl(url), m_strTitle(title), m_strTargetId(targetId) {}

// The window goes first: with it goes the view, and no event reaches this sink afterwards.
CPopupBrowserDlg::~CPopupBrowserDlg() {
    CloseClient();
    DestroyWindow();
}

bool CPopupBrowserDlg::OnInitDialog() {
    if (m_strUrl.IsEmpty()) {
        EndDialog(kIdCancel);
        return true;
    }
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    SetWhiteBackground();
    // Audio and video play natively: no player page stands in for them.
    HWND host = MakeDlgItemHost(kHostId);
    if (!host || !lwfOpen(m_strUrl, host, this, 0, CString())) TellOpenFailed();
    return true;
}

void CPopupBrowserDlg::OnCancel() {
    CloseClient();
    CDialog::OnCancel();
}

void CPopupBrowserDlg::CloseClient() {
    if (!m_pClient) return;
    _CLIENT_HANDLE* client = m_pClient;
    m_pClient = nullptr;
    lwfClose(client);
}

void CPopupBrowserDlg::TellOpenFailed() {
    m_bFailed = true;
    EndDialog(kIdCancel);
}

void CPopupBrowserDlg::lweOnOpened(_CLIENT_HANDLE* client) {
    m_pClient = client;
    lwfResizeWindow(client);
    lwfSetHtmlBackColorIfEmpty(client, kWhite);
    ClearMargins(client, u"html");
    ClearMargins(client, u"body");
    CString target = m_strTargetId;
    target.Remove(u'#');
    if (!target.IsEmpty()) {
        if (_DOMNODE_HANDLE* node = lwfGetElementById(client, target)) {
            lwfSelectNode(client, node, 0);
            const RECT rect = lwfGetAbsoluteSelectedRect(client);
            // The document's own scrolling element: a body scrolls only in quirks mode.
            lwfExecuteScript(client,
                             strfmt::Format(u"document.scrollingElement.scrollTop = %d", int(rect.top)));
            lwfReleaseNode(node);
        }
    }
    lwfUpdateWindow(client, 1);
}

void CPopupBrowserDlg::lweOnFrameLoadComplete(_CLIENT_HANDLE* client) {
    lwfUpdateWindow(client, 1);
}

// A page that does not load ends the dialog; the user hears of it once the dialog is gone.
void CPopupBrowserDlg::lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) {
    if (code == LWE_LOAD_FAILED && !m_pClient) TellOpenFailed();
}

void ShowPopupBrowser(CString url, CString title, CString targetId) {
    ui::Post([url, title, targetId] {
        bool failed = false;
        {
            CPopupBrowserDlg dialog(url, title, targetId);
            dialog.DoModal(BookPage() ? TopLevelWindowOf(*BookPage()) : nullptr);
            failed = dialog.m_bFailed;
        }
        if (failed)
            MessageBox(BookPage() ? TopLevelOf(*BookPage()) : nullptr, LoadResString(kStrOpenFailed),
                       LoadResString(kStrMainTitle), MB_OK | MB_ICONWARNING);
    });
}

void FreeBookTitleList(CQuorVelMarkPCViewerApp& app) {
    delete app.m_pBookTitleList;
    app.m_pBookTitleList = nullptr;
}
