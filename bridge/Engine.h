// The web engine behind the library: WebKitGTK views with our page script in an isolated world, and the
// synchronous calls into pages that the exported functions are made of.
//
// A call waits by running the main loop (ui::WaitUntil), so the dispatcher holds back the program's own
// messages and timers, and the input hold queues user input, until the outermost wait returns.
#pragma once

#include <functional>
#include <string>

#include "ClientInfo.h"
#include "GObjectPtr.h"

typedef struct _JSCValue JSCValue;

namespace engine {

extern const char* const kWorld;  // the isolated script world of our page script

// What WebKit reads from the environment when its first context is made; called before any view, while the
// program has few threads.
void PrepareProcess();

// A new view for the client: its own settings and content manager, our page script, and the web process
// of the other views (a related view) when there is one. The caller owns the one reference.
WebKitWebView* CreateView(_client_info* client);
// Starts a web process with a view of its own, which the next view that needs a new process takes over.
void StartWebProcessAhead();
// Shows an unmapped view and gives it its size, so it lays out and answers like a shown one.
void AllocateUnmapped(WebKitWebView* view, int width, int height);

// Loads that the view's navigation policy lets through: only what the host asked for.
void LoadUri(_client_info* client, const CString& url);
void LoadHtml(_client_info* client, const CString& html, const CString& baseUrl);
void Reload(_client_info* client);
bool IsHostNavigation(_client_info* client, const char* uri);

// Arguments of a page call, written as JavaScript literals.
class JsArgs {
public:
    JsArgs& operator<<(int value);
    JsArgs& operator<<(unsigned value) { return *this << double(value); }
    JsArgs& operator<<(double value);
    JsArgs& operator<<(bool value) { return *this << (value ? 1 : 0); }
    JsArgs& operator<<(const CString& value);
    JsArgs& operator<<(const char16_t* value) { return *this << CString(value); }
    JsArgs& operator<<(const PageObject* object);
    // A literal written by the caller (an array of numbers).
    JsArgs& Raw(const std::string& literal);
    const std::string& Text() const { return m_text; }

private:
    void Comma();
    std::string m_text;
};

// The result of a call; empty when the call failed or timed out.
class JsValue {
public:
    JsValue() = default;
    explicit JsValue(GRef<JSCValue> value) : m_value(std::move(value)) {}
    bool Ok() const { return bool(m_value); }
    bool IsNullish() const;
    int Int(int fallback = 0) const;
    double Number(double fallback = 0) const;
    bool Bool() const;
    // Strings as they are, numbers and booleans in JavaScript's text form, anything else empty.
    CString Text() const;
    int Length() const;
    JsValue At(int index) const;
    JsValue Field(const char* name) const;
    RECT Rect() const;  // from [left, top, right, bottom]
    JSCValue* Get() const { return m_value.get(); }

private:
    GRef<JSCValue> m_value;
};

// Calls a function of our page script: __lw.call(op, [args], [released ids]).
JsValue Call(_client_info* client, const char* op, const JsArgs& args = JsArgs());
// The same call without waiting for its answer: it still runs before any later call into the page.
void Send(_client_info* client, const char* op, const JsArgs& args = JsArgs());
// The same call with its answer handed to done later, on the main loop; not when the client is gone by then.
void CallLater(_client_info* client, const char* op, const JsArgs& args,
               std::function<void(_client_info*, const JsValue&)> done);
// Runs the host's script in the page's own world.
JsValue EvaluateMain(_client_info* client, const CString& script);
// Runs the host's async function body in the page's own world without waiting: the value it returns, once
// settled, goes to done later, on the main loop; not when the client is gone by then.
void CallMainFunctionLater(_client_info* client, const CString& body,
                           std::function<void(_client_info*, const JsValue&)> done);

// A bitmap of the part of the page on show (or of the whole document); null on failure.
HBITMAP Snapshot(_client_info* client, bool wholeDocument);
// The bitmap of the part on show handed to done later, on the main loop, without waiting: null on failure
// and when the client is gone by then. done runs once in every case.
void SnapshotLater(_client_info* client, std::function<void(HBITMAP)> done);

}  // namespace engine
