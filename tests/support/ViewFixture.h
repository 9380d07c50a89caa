// Real web views in host windows, for tests that run under a display (Xvfb).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Loomwork.h"
#include "RunLoop.h"

typedef struct _GtkWidget GtkWidget;

// A sink that records what it hears and can be told how to answer.
class RecordingSink : public CLoomworkEvent {
public:
    std::vector<std::string> events;
    std::vector<_CLIENT_HANDLE*> opened;
    int modified = 0;
    int leftDownResult = 0;
    int keyDownResult = 0;
    std::vector<unsigned> keys;
    std::vector<std::string> leftDownNodes;
    std::function<void(_CLIENT_HANDLE*)> onOpened;
    std::function<void(_CLIENT_HANDLE*, _PAINT_HANDLE*)> onPaint;
    _CLIENT_HANDLE* client() const { return opened.empty() ? nullptr : opened.back(); }

    void lweOnOpened(_CLIENT_HANDLE* client) override;
    void lweOnFrameLoadComplete(_CLIENT_HANDLE* client) override { events.push_back("frame-load-complete"); }
    void lweOnHtmlParsed(int) override { events.push_back("html-parsed"); }
    void lweOnScrollChanged(int x, int y) override {
        events.push_back("scroll " + std::to_string(x) + "," + std::to_string(y));
    }
    void lweOnHtmlLoaded(CString url, int count) override;
    void lweOnResourceLoaded(CString url, int count) override;
    void lweOnInsertNode(_DOMNODE_HANDLE*) override { events.push_back("insert"); }
    void lweOnRemoveNode(_DOMNODE_HANDLE*) override { events.push_back("remove"); }
    void lweOnAttributeChanged(_DOMNODE_HANDLE*, CString name, CString value) override;
    void lweOnTextChanged(_DOMNODE_HANDLE*, CString text) override;
    void lweOnDocumentModified() override { ++modified; }
    void lweOnCaretSelected(_DOMNODE_HANDLE*, SelectPositionType, int) override { events.push_back("caret"); }
    void lweOnRangeSelected(_DOMNODE_HANDLE*, SelectPositionType, int, _DOMNODE_HANDLE*, SelectPositionType,
                            int) override {
        events.push_back("range");
    }
    int lweOnLeftMouseDown(_DOMNODE_HANDLE* node, int x, int y) override;
    int lweOnLeftMouseUp(_DOMNODE_HANDLE*, int, int) override {
        events.push_back("left-up");
        return 0;
    }
    int lweOnKeyDown(WPARAM key, LPARAM) override;
    void lweOnError(LoomworkErrorCode code, WPARAM, LPARAM) override;
    void lweOnCustomPaint(_PAINT_HANDLE* paint, const RECT&) override;
    bool Heard(const std::string& event) const;
};

inline void Release(_DOMNODE_HANDLE* node) {
    lwfReleaseNode(node);
}
inline void Release(_NODELIST_HANDLE* list) {
    lwfReleaseNodeList(list);
}
inline void Release(_CSSVALUE_HANDLE* value) {
    lwfReleaseCSSValue(value);
}
inline void Release(_CSSSTYLEDDECLARATION_HANDLE* style) {
    lwfReleaseCSSStyle(style);
}

class ViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's own folder and returns its file URL.
    std::string Write(const std::string& name, const std::string& content);
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    // A host window of the given size, in a top-level window that is shown or not.
    GtkWidget* NewHost(int width, int height, bool shown);
    // Opens url in a new host and waits for lweOnOpened; null when it does not come.
    _CLIENT_HANDLE* Open(const std::string& url, RecordingSink& sink, bool shown = false, int edit = 0,
                         int width = 640, int height = 480);
    // Runs the main loop until it has nothing left to do right now.
    static void Settle();
    static std::string Text(const CString& text) { return text.ToUtf8(); }
    // Hands the handle on and releases it when the test ends: every handle the bridge gives is the caller's
    // to release.
    template <class Handle>
    Handle* Keep(Handle* handle) {
        if (handle) m_kept.push_back([handle] { Release(handle); });
        return handle;
    }
    CString Script(_CLIENT_HANDLE* client, const std::string& script) {
        return lwfExecuteScript(client, CString::FromUtf8(script));
    }

    std::string m_folder;
    std::vector<std::function<void()>> m_kept;
    std::vector<GtkWidget*> m_windows;
    std::vector<_CLIENT_HANDLE*> m_clients;
};

// Wraps XHTML body markup in a page.
std::string Page(const std::string& body, const std::string& head = "");
