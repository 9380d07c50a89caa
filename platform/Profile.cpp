/*
 * Keeps the settings in one in-memory key file that is loaded at the first access. Reads and
 * writes work on that copy alone; Flush writes the whole of it back to disk. SetRegistryKey
 * changes the path and drops the copy, so it belongs before the first write.
 */
#include "Profile.h"

#include <glib.h>

#include "FileReplace.h"
#include "KnownFolders.h"

namespace profile {

namespace {

struct State {
    CString key = u"Local AppWizard-Generated Applications";
    CString program = u"VelmarkViewer";
    GKeyFile* file = nullptr;
};

State& S() {
    static State state;
    return state;
}

GKeyFile* File() {
    State& s = S();
    if (!s.file) {
        s.file = g_key_file_new();
        // The load result is ignored: with no file yet, the key file stays empty and reads give
        // their fallbacks.
        g_key_file_load_from_file(s.file, FilePath().ToUtf8().c_str(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    }
    return s.file;
}

}  // namespace

void SetRegistryKey(const CString& key, const CString& program) {
    State& s = S();
    s.key = key;
    s.program = program;
    // Values written but not flushed are lost here; the next access loads from the new path.
    if (s.file) g_key_file_free(s.file);
    s.file = nullptr;
}

CString FilePath() {
    return folders::Configuration() + u'/' + S().key + u'/' + S().program + u".conf";
}

int GetInt(const char* section, const char* name, int fallback) {
    GError* error = nullptr;
    const int value = g_key_file_get_integer(File(), section, name, &error);
    // The error, not the value, tells a stored 0 from a missing or non-numeric entry, for which
    // GLib also returns 0.
    if (!error) return value;
    g_error_free(error);
    return fallback;
}

void WriteInt(const char* section, const char* name, int value) {
    g_key_file_set_integer(File(), section, name, value);
}

CString GetString(const char* section, const char* name, const CString& fallback) {
    gchar* value = g_key_file_get_string(File(), section, name, nullptr);
    if (!value) return fallback;
    CString text = CString::FromUtf8(value);
    g_free(value);
    return text;
}

void WriteString(const char* section, const char* name, const CString& value) {
    g_key_file_set_string(File(), section, name, value.ToUtf8().c_str());
}

bool Flush() {
    gsize length = 0;
    gchar* data = g_key_file_to_data(File(), &length, nullptr);
    const CString path = FilePath();
    // A path of "/c/Key/Prog.conf" gives the folder "/c/Key", which must exist before the file can
    // be written.
    const CString folder = path.Left(path.ReverseFind(u'/'));
    g_mkdir_with_parents(folder.ToUtf8().c_str(), 0700);
    const bool written = files::ReplaceFile(path, std::string_view(data, length));
    g_free(data);
    return written;
}

}  // namespace profile
