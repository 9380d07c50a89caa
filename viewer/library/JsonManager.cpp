#include "JsonManager.h"

#include <json-glib/json-glib.h>

#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Dispatcher.h"
#include "GObjectPtr.h"
#include "MultipartHttpClient.h"
#include "Utf.h"

namespace {

constexpr int kFieldCount = 32;
constexpr unsigned kHubCodePage = 65001;
// Requests in flight at once: enough to fill a list soon, few enough to spare the hub and the machine.
constexpr std::size_t kHubWorkers = 4;

CString FromUtf8(const char* text) {
    return CString(utf::ToUtf16(text ? text : "").c_str());
}

// Leading blanks, an optional sign, then digits up to the first other character; 0 when there are none.
int ToInt(const CString& text) {
    int at = 0;
    while (at < text.GetLength() &&
           (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\r' || text[at] == u'\n'))
        ++at;
    bool negative = false;
    if (at < text.GetLength() && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    long long value = 0;
    for (; at < text.GetLength() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

// The text a member's value stands for at its position: strings unescaped, numbers and literals as
// written, an object or array as its JSON text (one position, whatever it holds), null as empty.
CString ValueText(JsonNode* node) {
    switch (json_node_get_node_type(node)) {
        case JSON_NODE_NULL:
            return CString();
        case JSON_NODE_OBJECT:
        case JSON_NODE_ARRAY: {
            GFree<char> text(json_to_string(node, FALSE));
            return FromUtf8(text.get());
        }
        case JSON_NODE_VALUE:
            break;
    }
    const GType type = json_node_get_value_type(node);
    if (type == G_TYPE_STRING) return FromUtf8(json_node_get_string(node));
    if (type == G_TYPE_INT64) return FromUtf8(std::to_string(json_node_get_int(node)).c_str());
    if (type == G_TYPE_BOOLEAN) return json_node_get_boolean(node) ? u"true" : u"false";
    if (type == G_TYPE_DOUBLE) {
        char text[G_ASCII_DTOSTR_BUF_SIZE];
        return FromUtf8(g_ascii_dtostr(text, sizeof text, json_node_get_double(node)));
    }
    return CString();
}

// The record's field at each position: a number or a text.
using H = structHubContent;
struct HubField {
    int H::*number;
    CString H::*text;
};
constexpr HubField kFields[kFieldCount] = {
    {&H::nValue01, nullptr},   {&H::nValue02, nullptr},   {nullptr, &H::strValue03},
    {nullptr, &H::strValue04}, {nullptr, &H::strValue05}, {nullptr, &H::strValue06},
    {nullptr, &H::strValue07}, {nullptr, &H::strValue08}, {nullptr, &H::strValue09},
    {nullptr, &H::strValue10}, {nullptr, &H::strValue11}, {nullptr, &H::strValue12},
    {&H::nValue13, nullptr},   {nullptr, &H::strValue14}, {nullptr, &H::strValue15},
    {nullptr, &H::strValue16}, {nullptr, &H::strValue17}, {nullptr, &H::strValue18},
    {&H::nValue19, nullptr},   {nullptr, &H::strValue20}, {nullptr, &H::strValue21},
    {nullptr, &H::strValue22}, {&H::nValue23, nullptr},   {&H::nValue24, nullptr},
    {&H::nValue25, nullptr},   {&H::nValue26, nullptr},   {&H::nValue27, nullptr},
    {&H::nValue28, nullptr},   {nullptr, &H::strValue29}, {nullptr, &H::strValue30},
    {&H::nValue31, nullptr},   {nullptr, &H::strValue32},
};

void Assign(structHubContent& record, int position, const CString& value) {
    if (position < 1 || position > kFieldCount) return;
    const HubField& field = kFields[position - 1];
    if (field.number)
        record.*field.number = ToInt(value);
    else
        record.*field.text = value;
}

// The n-th member of the object, in the order the answer writes them, to position n.
void AssignObject(structHubContent& record, JsonObject* object) {
    JsonObjectIter iter;
    json_object_iter_init_ordered(&iter, object);
    const char* name = nullptr;
    JsonNode* node = nullptr;
    int position = 0;
    while (position < kFieldCount && json_object_iter_next_ordered(&iter, &name, &node))
        Assign(record, ++position, ValueText(node));
}

// One request made on a hub worker; the handle given to the caller is its token.
struct HubToken {
    std::shared_ptr<http::Cancellation> cancel = std::make_shared<http::Cancellation>();
    ~HubToken() { cancel->Cancel(); }
};

struct HubJob {
    std::weak_ptr<HubToken> token;
    std::shared_ptr<http::Cancellation> cancel;
    CString base, path;
    std::function<void(const structHubContent&)> done;
};

CString RequestTextCancellable(const CString& base, const CString& path, const http::Cancellation* cancel);

// The hub's request queue and its few workers. Never destroyed: a worker blocked on the network at exit
// holds nothing the exit takes down, and the exit never waits for it.
class HubQueue {
public:
    static HubQueue& Instance() {
        static HubQueue* queue = new HubQueue;
        return *queue;
    }

    void Add(HubJob job) {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_idle == 0 && m_workers < kHubWorkers) {
            ++m_workers;
            std::thread([this] { Work(); }).detach();
        }
        m_ready.notify_one();
    }

private:
    void Work() {
        for (;;) {
            HubJob job;
            {
                std::unique_lock lock(m_mutex);
                ++m_idle;
                m_ready.wait(lock, [this] { return !m_jobs.empty(); });
                --m_idle;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // A request whose handle was released is not made. The callback goes back to the UI thread
            // either way, so that what it holds is let go there.
            auto record = std::make_shared<structHubContent>();
            if (!job.token.expired() && !job.cancel->IsCancelled())
                CJsonManager::ParseJsonObject(*record,
                                              RequestTextCancellable(job.base, job.path, job.cancel.get()));
            ui::Post([token = job.token, done = std::move(job.done), record] {
                if (token.lock()) done(*record);
            });
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<HubJob> m_jobs;
    std::size_t m_workers = 0;
    std::size_t m_idle = 0;
};

CString RequestTextCancellable(const CString& base, const CString& path, const http::Cancellation* cancel) {
    CMultipartHttpClient client;
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    if (!ParseURLWithDefaultScheme(base + path, service, server, object, port)) return CString();
    client.m_nCodePage = kHubCodePage;
    if (client.CreateSession(server, port, service == kInternetServiceHttps) != 0) return CString();
    client.AddField(u"1", u"1");
    DWORD status = 0;
    CString text;
    if (client.PostMultipart(object, &status, &text, nullptr, nullptr, cancel) != 0) return CString();
    return text;
}

}  // namespace

CString CJsonManager::RequestText(const CString& base, const CString& path) {
    return RequestTextCancellable(base, path, nullptr);
}

std::unique_ptr<structHubContent> CJsonManager::FetchRecord(const CString& text) {
    auto record = std::make_unique<structHubContent>();
    ParseJsonObject(*record, text);
    return record;
}

// The hub's contract is positional: value n of the answer's object fills field n. An array of objects
// assigns each in turn. Text that is not JSON assigns nothing.
void CJsonManager::ParseJsonObject(structHubContent& record, const CString& text) {
    if (text.IsEmpty()) return;
    const std::string utf8 = utf::ToUtf8(text);
    GRef<JsonParser> parser(json_parser_new());
    if (!json_parser_load_from_data(parser.get(), utf8.data(), gssize(utf8.size()), nullptr)) return;
    JsonNode* root = json_parser_get_root(parser.get());
    if (!root) return;
    if (JSON_NODE_HOLDS_OBJECT(root)) {
        AssignObject(record, json_node_get_object(root));
    } else if (JSON_NODE_HOLDS_ARRAY(root)) {
        JsonArray* array = json_node_get_array(root);
        for (guint i = 0; i < json_array_get_length(array); ++i) {
            JsonNode* element = json_array_get_element(array, i);
            if (JSON_NODE_HOLDS_OBJECT(element)) AssignObject(record, json_node_get_object(element));
        }
    }
}

CJsonManager::HubRequest CJsonManager::RequestContent(const CString& base, int contentSeq,
                                                      std::function<void(const structHubContent&)> done) {
    auto token = std::make_shared<HubToken>();
    if (!done) return token;
    if (base.IsEmpty() || contentSeq <= 0) {
        // Nothing to ask: the empty record, as for a failed request.
        ui::Post([weak = std::weak_ptr<HubToken>(token), done = std::move(done)] {
            if (weak.lock()) done(structHubContent());
        });
        return token;
    }
    CString path;
    path.Format("content_item/?content_kind=epub&content_seq=%d", contentSeq);
    HubQueue::Instance().Add({token, token->cancel, base, path, std::move(done)});
    return token;
}
