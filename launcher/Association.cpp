/*
 * Writes the reader's desktop entry and icons under the user's data folder, then asks for that
 * entry to become the default for EPUB files. MakeReaderTheDefault runs the steps in order, and
 * the checks on the reader and its path come before anything is written. When a step fails, its
 * reason travels back as text and Failure wraps it into the message the user sees. Icons are the
 * exception: their failures are dropped and the run goes on.
 */
#include "Association.h"

#include <cstring>

#include "DefaultApp.h"
#include "DesktopEntry.h"
#include "FileReplace.h"
#include "Files.h"
#include "Folders.h"
#include "KnownFolders.h"
#include "ResourceModule.h"
#include "StringFormat.h"

namespace association {
namespace {

constexpr char16_t kReaderFileName[] = u"VelmarkViewer";
constexpr unsigned kProgramIcon = 101;
constexpr char16_t kMade[] = u"Velmark Viewer is now the default program for EPUB files.";
constexpr char16_t kNotMade[] =
    u"Velmark Viewer could not be made the default program for EPUB files.\n\n%s\n\nChoose Velmark Viewer "
    u"for EPUB files where your desktop sets its default applications.";

Result Failure(const CString& reason) {
    return {false, strfmt::Format(kNotMade, reason)};
}

// Makes the folder first, as it need not exist yet. The reason is set only when the result is
// false.
bool WriteFile(const CString& folder, const CString& name, std::string_view bytes, CString* reason) {
    if (!files::CreateFolderPath(folder)) {
        *reason = strfmt::Format(u"The folder %s cannot be made.", folder);
        return false;
    }
    int error = 0;
    if (files::ReplaceFile(folder + u"/" + name, bytes, CString(), &error)) return true;
    *reason = strfmt::Format(u"%s cannot be written: %s", folder + u"/" + name,
                             CString::FromUtf8(std::strerror(error)));
    return false;
}

// Each size of the program icon in the user's hicolor theme; an icon that cannot be written only leaves the
// desktop's generic picture.
void InstallIcons(const CString& dataFolder) {
    const CResourceModule* module = GetResourceModule();
    const resfmt::IconGroup* icon = module ? module->FindIcon(kProgramIcon) : nullptr;
    for (uint32_t i = 0; icon && i < icon->count; ++i) {
        const resfmt::Image& image = icon->images[i];
        // The theme's folders are named by size, so a 48 by 48 image goes to
        // icons/hicolor/48x48/apps; one that is not square or has no PNG data is passed over.
        if (!image.png || image.width != image.height) continue;
        const CString folder =
            strfmt::Format(u"%s/icons/hicolor/%dx%d/apps", dataFolder, int(image.width), int(image.height));
        CString ignored;
        // The base name must stay the one on the entry's Icon line, by which the desktop finds the
        // picture.
        WriteFile(folder, CString(kIconName) + u".png",
                  std::string_view(reinterpret_cast<const char*>(image.png->data), image.png->size),
                  &ignored);
    }
}

}  // namespace

Result MakeReaderTheDefault(const CString& programFolder) {
    const CString reader = programFolder + u"/" + kReaderFileName;
    if (!files::Exists(reader)) return Failure(strfmt::Format(u"The reader %s is missing.", reader));
    const std::optional<std::string> entry = DesktopEntryText(reader);
    if (!entry)
        return Failure(strfmt::Format(u"The reader's path cannot be written in a desktop entry: %s", reader));
    const CString data = folders::Data();
    if (data.IsEmpty()) return Failure(u"There is no folder for the user's applications.");
    CString reason;
    if (!WriteFile(data + u"/applications", kDesktopId, *entry, &reason)) return Failure(reason);
    InstallIcons(data);
    // Comes after the entry is written, because a default is recorded by its entry's id. A failure
    // from here on leaves the entry and icons in place.
    if (!defaultapp::SetDefaultForType(kDesktopId, kEpubType, &reason)) return Failure(reason);
    // A desktop's own list of defaults can outrank the one GIO writes.
    const CString now = defaultapp::DefaultForType(kEpubType);
    if (now != kDesktopId)
        return Failure(strfmt::Format(u"The desktop still opens EPUB files with %s.",
                                      now.IsEmpty() ? CString(u"no program") : now));
    return {true, kMade};
}

}  // namespace association
