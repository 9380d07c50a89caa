/*
 * Looks up and stores a view's named options. Values set by the host live in the client's own map;
 * a fixed table shared by all views supplies the rest at lookup time and is not copied into the
 * map. Storing a ruler option also triggers a new ruler layout.
 */
#include "Options.h"

#include <utility>

namespace options {
namespace {

const std::pair<const char16_t*, CComVariant>* Defaults(size_t* count) {
    // Built at the first call and kept until the program ends, so the returned pointer stays
    // valid.
    static const std::pair<const char16_t*, CComVariant> kDefaults[] = {
        {u"ruler.horz", CComVariant(true)},
        {u"ruler.vert", CComVariant(true)},
        {u"ruler.type", CComVariant(u"pixel")},
        {u"ruler.size", CComVariant(20)},
        {u"ruler.font-name", CComVariant(u"Sans")},
        {u"ruler.font-size", CComVariant(9)},
        {u"ruler.text-color", CComVariant(std::uint32_t(RGB(64, 64, 64)))},
        {u"ruler.line-color", CComVariant(std::uint32_t(RGB(128, 128, 128)))},
        {u"ruler.back-color", CComVariant(std::uint32_t(RGB(240, 240, 240)))},
        {u"ruler.pointer-color", CComVariant(std::uint32_t(RGB(255, 0, 0)))},
        {u"guide-line.show", CComVariant(true)},
    };
    *count = sizeof kDefaults / sizeof kDefaults[0];
    return kDefaults;
}

}  // namespace

// The client must not be null. With nothing set, "ruler.size" gives 20; once 30 is stored, the map
// answers first and gives 30.
CComVariant Get(_client_info* client, const CString& name) {
    auto it = client->m_options.named.find(name);
    if (it != client->m_options.named.end()) return it->second;
    size_t count;
    const auto* defaults = Defaults(&count);
    for (size_t i = 0; i < count; ++i)
        if (name == defaults[i].first) return defaults[i].second;
    return CComVariant();
}

}  // namespace options

CComVariant lwfGetOptionValue(_CLIENT_HANDLE* handle, CString name) {
    _client_info* client = ClientFromHandle(handle);
    return client ? options::Get(client, name) : CComVariant();
}

int lwfSetOptionValue(_CLIENT_HANDLE* handle, CString name, const CComVariant* value, int) {
    _client_info* client = ClientFromHandle(handle);
    if (!client || !value || name.IsEmpty()) return 0;
    // Stored before the layout call below, so that the layout can already read the new value.
    // Names without a default are accepted too.
    client->m_options.named[name] = *value;
    // Position 0 means a prefix: "ruler.size" triggers the layout, "guide-line.show" does not.
    if (name.Find(u"ruler.") == 0) lwfRulerLayoutChanged(handle);
    return 1;
}
