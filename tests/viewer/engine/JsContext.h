// Runs the engine's page scripts in JavaScriptCore over the small fake DOM of js/FakeDom.js, so that their
// logic is tested without a display.
#pragma once

#include <jsc/jsc.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CString.h"

class JsContext {
public:
    JsContext() : m_context(jsc_context_new()) {
        Run(ReadFile(std::string(VELMARK_TEST_JS_DIR) + "/FakeDom.js"));
    }
    ~JsContext() { g_object_unref(m_context); }
    JsContext(const JsContext&) = delete;
    JsContext& operator=(const JsContext&) = delete;

    // Evaluates code and returns its value as text; an exception gives "exception: <message>".
    std::string Run(const std::string& code) {
        jsc_context_clear_exception(m_context);
        JSCValue* value = jsc_context_evaluate(m_context, code.c_str(), gssize(code.size()));
        std::string result;
        if (JSCException* exception = jsc_context_get_exception(m_context)) {
            result = std::string("exception: ") + jsc_exception_get_message(exception);
        } else {
            char* text = jsc_value_to_string(value);
            result = text ? text : "";
            g_free(text);
        }
        g_object_unref(value);
        return result;
    }
    std::string Run(const CString& code) { return Run(code.ToUtf8()); }

private:
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    JSCContext* m_context;
};
