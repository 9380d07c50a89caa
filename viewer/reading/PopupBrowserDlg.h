// CPopupBrowserDlg: the modal window that shows a note, or another page of the book, in one web view of the
// bridge, scrolled to the element the link targets. It is the view's event sink too; it outlives every event
// the bridge may send it, since its window (and with it the view) goes before the object does.
// ShowPopupBrowser, the engine's note-popup callback, runs it once the engine's own callback has returned.
#pragma once

#include "CDialog.h"
#include "CString.h"
#include "Loomwork.h"

class CQuorVelMarkPCViewerApp;

class CPopupBrowserDlg : public CDialog, public CLoomworkEvent {
public:
    static constexpr unsigned kTemplateId = 353;
    static constexpr int kHostId = 1053;

    CPopupBrowserDlg(const CString& url, const CString& title, const CString& targetId);
    ~CPopupBrowserDlg() override;

    bool OnInitDialog() override;
    void OnCancel() override;

    void lweOnResourceLoaded(CString url, int byteCount) override {}
    void lweOnOpened(_CLIENT_HANDLE* client) override;
    void lweOnCaretSelected(_DOMNODE_HANDLE*, SelectPositionType, int) override {}
    void lweOnRangeSelected(_DOMNODE_HANDLE*, SelectPositionType, int, _DOMNODE_HANDLE*, SelectPositionType,
                            int) override {}
    int lweOnLeftMouseDown(_DOMNODE_HANDLE*, int, int) override { return 0; }
    int lweOnLeftMouseDoubleDown(_DOMNODE_HANDLE*, int, int) override { return 0; }
    int lweOnLeftMouseUp(_DOMNODE_HANDLE*, int, int) override { return 0; }
    int lweOnMouseMove(_DOMNODE_HANDLE*, int, int) override { return 0; }
    int lweOnRightMouseDown(_DOMNODE_HANDLE*, int, int) override { return 1; }
    int lweOnRightMouseDoubleDown(_DOMNODE_HANDLE*, int, int) override { return 1; }
    int lweOnRightMouseUp(_DOMNODE_HANDLE*, int, int) override { return 1; }
    void lweOnTextChanged(_DOMNODE_HANDLE*, CString) override {}
    int lweOnSpellCheck(CString) override { return 1; }
    void lweOnFrameLoadComplete(_CLIENT_HANDLE* client) override;
    void lweOnlinkLoadEvents(_CLIENT_HANDLE*) override {}
    void lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) override;

    CString m_strUrl;
    CString m_strTitle;
    CString m_strTargetId;
    _CLIENT_HANDLE* m_pClient = nullptr;
    // The page did not load: the caller tells the user once the dialog has ended.
    bool m_bFailed = false;

private:
    void TellOpenFailed();
    void CloseClient();
};

// The engine's note-popup callback: the dialog runs modally from the UI thread's queue, never inside the
// web view callback that asked for it.
void ShowPopupBrowser(CString url, CString title, CString targetId);

// Frees the engine's book-title list that a book page keeps; nothing when there is none.
void FreeBookTitleList(CQuorVelMarkPCViewerApp& app);
