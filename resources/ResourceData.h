// The tables of the module, one source file per kind; Module.cpp hands them out through the entry point.
#pragma once

#include <iterator>

#include "ResourceFormat.h"

extern const resfmt::Menu kMenus[];
extern const uint32_t kMenuCount;
extern const resfmt::AcceleratorTable kAcceleratorTables[];
extern const uint32_t kAcceleratorTableCount;
extern const resfmt::Toolbar kToolbars[];
extern const uint32_t kToolbarCount;
extern const resfmt::DialogTemplate kDialogs[];
extern const uint32_t kDialogCount;
extern const resfmt::StringEntry kStrings[];
extern const uint32_t kStringCount;
extern const resfmt::Image kBitmaps[];
extern const uint32_t kBitmapCount;
extern const resfmt::IconGroup kIconGroups[];
extern const uint32_t kIconGroupCount;
