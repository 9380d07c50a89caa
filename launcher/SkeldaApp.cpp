#include "SkeldaApp.h"

#include "Association.h"
#include "KnownFolders.h"
#include "ResourceStartup.h"

namespace {
constexpr char16_t kCaption[] = u"Skelda";
}

int CSkeldaApp::Run() {
    // The resource module beside the program gives the icons; without it the entry still works.
    LoadResourceModuleAtStartup(folders::Program().ToUtf8(), nullptr);
    return OnLaunchAssociationUI() ? 0 : 1;
}

bool CSkeldaApp::OnLaunchAssociationUI() {
    const association::Result result = association::MakeReaderTheDefault(folders::Program());
    ShowStartupMessage(result.message, kCaption);
    return result.made;
}
