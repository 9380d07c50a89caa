#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The file a symbol found from the bridge library resolves to; empty when it is not visible.
std::string Home(void* library, const char* symbol) {
    void* address = dlsym(library, symbol);
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname) return std::string();
    const std::string path = info.dli_fname;
    return path.substr(path.rfind('/') + 1);
}

// libLoomwork.so shows only its own interface; the platform functions found through it are the platform
// library's. (That no hidden copy of the dispatcher works inside it shows in FrameTest's script-call wait.)
TEST(LoomworkLibrary, ExportsItsInterfaceAndNoneOfThePlatformLayer) {
    void* library = dlopen((std::string(VELMARK_BIN_DIR) + "/libLoomwork.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const struct {
        const char* symbol;
        const char* home;
    } kCases[] = {
        {"_Z8lwfCloseP14_CLIENT_HANDLE", "libLoomwork.so"},
        {"_ZN6engine12EvaluateMainEP12_client_infoRK7CString", ""},  // a part of the bridge
        {"_ZN2ui4PostESt8functionIFvvEEPKv", "libvelmark_platform.so"},
        {"_ZN2ui9WaitUntilERKSt8functionIFbvEEj", "libvelmark_platform.so"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Home(library, c.symbol), c.home) << c.symbol;
    dlclose(library);
}

}  // namespace
