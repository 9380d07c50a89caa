// The resource module: the shared library that holds the program's menus, accelerators, toolbars, dialog
// templates, strings, bitmaps and icons by numeric id (an id may name one resource of each type). The
// program loads it once at start-up and makes it the module of the process, from which every later
// lookup is answered; it is never unloaded.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "CString.h"
#include "ResourceFormat.h"

class CResourceModule {
public:
    // Opens a module file; null, with the reason in error, when it cannot be opened or is not a resource
    // module of this format.
    static std::unique_ptr<CResourceModule> Load(const std::string& path, std::string* error = nullptr);
    ~CResourceModule();
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;

    // Each lookup gives null when the module holds no resource of that type and id.
    const resfmt::Menu* FindMenu(unsigned id) const;
    const resfmt::AcceleratorTable* FindAccelerators(unsigned id) const;
    const resfmt::Toolbar* FindToolbar(unsigned id) const;
    const resfmt::DialogTemplate* FindDialog(unsigned id) const;
    const resfmt::Image* FindBitmap(unsigned id) const;
    const resfmt::IconGroup* FindIcon(unsigned id) const;
    // False, with text emptied, when there is no string of that id.
    bool LoadString(unsigned id, CString& text) const;

    const resfmt::ResourceTables& Tables() const { return *m_tables; }

private:
    CResourceModule(void* handle, const resfmt::ResourceTables* tables);

    void* m_handle;
    const resfmt::ResourceTables* m_tables;
    std::unordered_map<uint32_t, const resfmt::Menu*> m_menus;
    std::unordered_map<uint32_t, const resfmt::AcceleratorTable*> m_accelerators;
    std::unordered_map<uint32_t, const resfmt::Toolbar*> m_toolbars;
    std::unordered_map<uint32_t, const resfmt::DialogTemplate*> m_dialogs;
    std::unordered_map<uint32_t, const resfmt::Image*> m_bitmaps;
    std::unordered_map<uint32_t, const resfmt::IconGroup*> m_icons;
    std::unordered_map<uint32_t, const char16_t*> m_strings;
};

// The file the program loads from its own folder.
constexpr const char* kResourceModuleFileName = "libVelmarkViewer_ResEnu.so";

// Makes the module the process's resource module. Only the first call takes effect; the module then
// lives until the process ends, so that everything taken from it stays valid.
bool SetResourceModule(std::unique_ptr<CResourceModule> module);
// The process's resource module, null before start-up has loaded it.
const CResourceModule* GetResourceModule();

// Strings of the process's resource module; an unknown id, or no module, gives an empty text.
bool LoadResString(unsigned id, CString& text);
CString LoadResString(unsigned id);
