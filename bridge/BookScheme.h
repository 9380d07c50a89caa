// Book pages see only their book. A view opened on a book address ("lwbook://" followed by the book
// folder's absolute path in lower-case hexadecimal UTF-8, then the file's path inside the folder) is bound
// to that folder: our scheme serves it the regular files whose canonical path lies under the folder and
// nothing else, its responses forbid every other origin, a content filter blocks every request of another
// scheme, the page's own scripts are off, and its frames may show only its book's files or blank
// documents. Other views are left as they are.
#pragma once

#include <string>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentFilter WebKitUserContentFilter;

namespace bookscheme {

extern const char* const kScheme;

// Binds the view to the book the address names, before the view loads it. An address that names no
// existing folder binds it to nothing: its load fails. Addresses of other schemes leave the view as it is.
void Confine(WebKitWebView* view, const char* uri);
// The content filter compiled in a folder of its own under base, which goes again at once (the filter lives
// on in memory); null when the folder cannot be made or the rules do not compile.
WebKitUserContentFilter* CompileFilterUnder(const char* base);
// Whether the content filter that book pages need is built (it is built at the first call); without it no
// book page loads.
bool FilterReady();
// Whether a frame of the view may navigate to the address.
bool MayNavigate(WebKitWebView* view, const char* uri);

// The folder a book address names (its host, decoded); empty when the host is not such a name.
std::string FolderOfHost(const char* host);
// The canonical path of the regular file the path names under the canonical folder; empty when it names
// anything else (outside the folder, through a link that leads outside, a folder, a device, nothing).
std::string FileInside(const std::string& folder, const std::string& path);

}  // namespace bookscheme
