#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The shared library every program and library of a process links: its interface is visible, the layer's
// private helpers are not.
TEST(PlatformLibrary, ExportsItsInterfaceAndHidesItsPrivateHelpers) {
    const std::string path = std::string(VELMARK_BIN_DIR) + "/libvelmark_platform.so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const struct {
        const char* symbol;
        bool visible;
    } kCases[] = {
        {"_ZN2ui4PostESt8functionIFvvEEPKv", true},  // ui::Post
        {"_ZN2ui12MarkUiThreadEv", true},
        {"_ZN7CString8FromUtf8ESt17basic_string_viewIcSt11char_traitsIcEE", true},
        {"_Z14GetBitmapPixelP14_cairo_surfaceii", true},
        {"_Z15DialogLayoutNewii", false},  // private/DialogLayout.h
        {"_ZN7gtktext8MnemonicESt17basic_string_viewIDsSt11char_traitsIDsEE", false},  // private/GtkText.h
    };
    for (const auto& c : kCases) EXPECT_EQ(dlsym(handle, c.symbol) != nullptr, c.visible) << c.symbol;
    dlclose(handle);
}

}  // namespace
