// The module's one exported entry point: it hands the program every table of the module.
#include "ResourceData.h"
#include "Version.h"

namespace {

// The original wizard's placeholder texts stay as they were.
constexpr resfmt::VersionInfo kVersion = {
    {VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR, VELMARK_VERSION_PATCH, VELMARK_VERSION_TWEAK},
    {VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR, VELMARK_VERSION_PATCH, VELMARK_VERSION_TWEAK},
    u"QuorVelMarkPCViewer.exe",
    u"QuorVelMarkPCViewer.exe",
    u"TODO: <Company name>",
    u"TODO: <File description>",
    u"TODO: (c) <Company name>.  All rights reserved.",
    u"TODO: <Product name>",
};

const resfmt::ResourceTables kTables = {
    resfmt::kFormatVersion,
    sizeof(resfmt::ResourceTables),
    resfmt::kLanguageEnglishUs,
    &kVersion,
    kMenus,
    kMenuCount,
    kAcceleratorTables,
    kAcceleratorTableCount,
    kToolbars,
    kToolbarCount,
    kDialogs,
    kDialogCount,
    kStrings,
    kStringCount,
    kBitmaps,
    kBitmapCount,
    kIconGroups,
    kIconGroupCount,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const resfmt::ResourceTables* VelmarkResourceTables() {
    return &kTables;
}
