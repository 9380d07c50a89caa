// What the library does to a document once it has loaded, before the host hears of it, and the mail link
// check of a click that the host left alone.
#pragma once

#include "ClientInfo.h"
#include "Engine.h"

namespace postload {

// Views opened for editing lose their empty place-holders; every view takes its EPUB viewport from its
// "viewport" meta element. Audio and video stay native elements: this engine plays them itself.
void Run(_client_info* client);

// The content of the first "viewport" meta that has one, from the page's [name, content] pairs.
CString ViewportContent(const engine::JsValue& metas);

// The viewport size a meta content names ("width=600, height=800"); false unless both are at least 1.
bool ViewportSizeOf(const CString& content, SIZE* size);

// The address to open for a link's href when it is a mail link ("mailto" in any case, after leading white
// space); empty otherwise.
CString MailtoTarget(const CString& href);

// Opens the mail link around a clicked node in a reading view; true when it opened one.
bool OpenMailLink(_client_info* client, _DOMNODE_HANDLE* node);

}  // namespace postload
