/*
 * Loads a shared library of constant resource tables and answers lookups by id from them. Load
 * opens the file, calls its entry point, checks the tables and only then builds the object, whose
 * constructor indexes them in hash maps. The maps point straight into the library's memory, so
 * results stay valid only while the object lives. SetResourceModule hands one module to the
 * process for good, and the free functions read strings from that one.
 */
#include "ResourceModule.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// Stores pointers to the items, not copies. It trusts count, and items may be null only when count
// is 0.
template <typename T>
void Index(std::unordered_map<uint32_t, const T*>& index, const T* items, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) index.emplace(items[i].id, &items[i]);  // the first of an id wins
}

template <typename T>
const T* Lookup(const std::unordered_map<uint32_t, const T*>& index, unsigned id) {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

// Tables of another build of the module would be read with the wrong layout: refuse them.
bool Usable(const resfmt::ResourceTables* t, std::string* why) {
    if (!t) {
        *why = "no tables";
        return false;
    }
    // The size check catches a changed ResourceTables even under the same version number. A change
    // to one of the inner structs does not show in that size, so there the version number must be
    // raised.
    if (t->formatVersion != resfmt::kFormatVersion || t->structSize != sizeof(resfmt::ResourceTables)) {
        *why = "tables of another format";
        return false;
    }
    // A null table is accepted only with a count of 0; Index would otherwise read through the null
    // pointer.
    const bool pointersPresent = (t->menus || !t->menuCount) && (t->accelerators || !t->acceleratorCount) &&
                                 (t->toolbars || !t->toolbarCount) && (t->dialogs || !t->dialogCount) &&
                                 (t->strings || !t->stringCount) && (t->bitmaps || !t->bitmapCount) &&
                                 (t->icons || !t->iconCount);
    if (!pointersPresent) *why = "a table without its items";
    return pointersPresent;
}

// Guards the pointer below, not the module's content, which is not changed after construction.
std::mutex g_moduleLock;
// Never deleted: the module stays loaded until the process ends, even past static destruction.
CResourceModule* g_module = nullptr;

}  // namespace

// Expects tables that have passed Usable, and takes over the handle, which the destructor closes.
CResourceModule::CResourceModule(void* handle, const resfmt::ResourceTables* tables)
    : m_handle(handle), m_tables(tables) {
    Index(m_menus, tables->menus, tables->menuCount);
    Index(m_accelerators, tables->accelerators, tables->acceleratorCount);
    Index(m_toolbars, tables->toolbars, tables->toolbarCount);
    Index(m_dialogs, tables->dialogs, tables->dialogCount);
    Index(m_bitmaps, tables->bitmaps, tables->bitmapCount);
    Index(m_icons, tables->icons, tables->iconCount);
    // Strings map directly to their text rather than to the entry, so they do not go through
    // Index. Here too emplace keeps the first of a repeated id.
    for (uint32_t i = 0; i < tables->stringCount; ++i)
        m_strings.emplace(tables->strings[i].id, tables->strings[i].text);
}

CResourceModule::~CResourceModule() {
    // Closing can unmap the library, and with it each table, text and image that a lookup has
    // returned.
    if (m_handle) dlclose(m_handle);
}

std::unique_ptr<CResourceModule> CResourceModule::Load(const std::string& path, std::string* error) {
    std::string why;
    // RTLD_NOW makes an unresolved symbol fail here, with a reason, instead of at a later call.
    // RTLD_LOCAL keeps the module's symbols out of the lookups of libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* message = dlerror();
        why = message ? message : "cannot open";
    } else {
        auto entry = reinterpret_cast<resfmt::EntryPointFn>(dlsym(handle, resfmt::kEntryPoint));
        const resfmt::ResourceTables* tables = entry ? entry() : nullptr;
        if (!entry) why = "no resource tables in this file";
        // Without an entry point Usable is skipped, so its "no tables" does not replace the reason
        // set above. On success the new object owns the handle; on the other paths it is closed
        // below.
        if (entry && Usable(tables, &why))
            return std::unique_ptr<CResourceModule>(new CResourceModule(handle, tables));
        dlclose(handle);
    }
    if (error) *error = why;
    return nullptr;
}

const resfmt::Menu* CResourceModule::FindMenu(unsigned id) const {
    return Lookup(m_menus, id);
}

const resfmt::AcceleratorTable* CResourceModule::FindAccelerators(unsigned id) const {
    return Lookup(m_accelerators, id);
}

const resfmt::Toolbar* CResourceModule::FindToolbar(unsigned id) const {
    return Lookup(m_toolbars, id);
}

const resfmt::DialogTemplate* CResourceModule::FindDialog(unsigned id) const {
    return Lookup(m_dialogs, id);
}

const resfmt::Image* CResourceModule::FindBitmap(unsigned id) const {
    return Lookup(m_bitmaps, id);
}

const resfmt::IconGroup* CResourceModule::FindIcon(unsigned id) const {
    return Lookup(m_icons, id);
}

bool CResourceModule::LoadString(unsigned id, CString& text) const {
    const auto it = m_strings.find(id);
    // The text is overwritten in either case, so a failed lookup leaves nothing of the caller's
    // old string.
    text = CString(it == m_strings.end() ? nullptr : it->second);
    return it != m_strings.end();
}

bool SetResourceModule(std::unique_ptr<CResourceModule> module) {
    std::lock_guard<std::mutex> lock(g_moduleLock);
    // A refused module is destroyed with the parameter, which unloads it: pointers taken from it
    // beforehand are then dangling.
    if (g_module || !module) return false;
    g_module = module.release();
    return true;
}

const CResourceModule* GetResourceModule() {
    // The lock covers only the reading of the pointer. The caller may use the module after it is
    // released, because a module once set is neither replaced nor deleted.
    std::lock_guard<std::mutex> lock(g_moduleLock);
    return g_module;
}

bool LoadResString(unsigned id, CString& text) {
    const CResourceModule* module = GetResourceModule();
    if (!module) {
        text.Empty();
        return false;
    }
    return module->LoadString(id, text);
}

CString LoadResString(unsigned id) {
    CString text;
    // The result can be ignored, since a failed lookup has already emptied the text.
    LoadResString(id, text);
    return text;
}
