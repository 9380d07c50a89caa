/*
 * Loads small fixture modules and checks which files are refused, how lookups by id answer, and
 * how the process-wide module is set. The last test needs a process in which no module has been
 * set yet; the earlier ones keep theirs local and leave that state alone.
 */
#include "ResourceModule.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string Fixture(const char* variant) {
    return std::string(VELMARK_BIN_DIR) + "/resmodule_" + variant + ".so";
}

TEST(ResourceModule, RefusesFilesThatAreNotUsableModules) {
    const std::string notALibrary = ::testing::TempDir() + "resmodule-not-a-library.so";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(notALibrary) << "just text";
    const struct {
        std::string path;
        const char* reason;  // part of the error text
    } cases[] = {
        {std::string(VELMARK_BIN_DIR) + "/no-such-module.so", "no-such-module.so"},
        {notALibrary, ""},
        {Fixture("none"), "no resource tables"},
        {Fixture("stale"), "another format"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(CResourceModule::Load(c.path, &error), nullptr) << c.path;
        EXPECT_FALSE(error.empty()) << c.path;
        // An empty reason is found in any text, so for the file that is no library only the
        // presence of an error is checked.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ResourceModule, LooksUpEachTypeByIdAndTheFirstEntryOfAnIdWins) {
    std::unique_ptr<CResourceModule> module = CResourceModule::Load(Fixture("good"));
    ASSERT_NE(module, nullptr);
    CString text;
    EXPECT_TRUE(module->LoadString(7, text));
    EXPECT_EQ(text, CString(u"seven"));
    EXPECT_TRUE(module->LoadString(8, text));
    EXPECT_EQ(text.ToUtf8(), "eight \u00A1");
    EXPECT_FALSE(module->LoadString(9, text));
    // A failed lookup empties the text, so the string of id 8 does not linger.
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_NE(module->FindMenu(7), nullptr);
    EXPECT_EQ(module->FindMenu(7)->items[1].command, 40u);
    // Ids are per type: 7 is a menu and a string, not a dialog, toolbar or bitmap.
    EXPECT_EQ(module->FindDialog(7), nullptr);
    EXPECT_EQ(module->FindToolbar(7), nullptr);
    EXPECT_EQ(module->FindBitmap(7), nullptr);
    EXPECT_EQ(module->FindIcon(7), nullptr);
    EXPECT_EQ(module->FindAccelerators(7), nullptr);
}

// Before start-up loads a module strings are empty; the first module set stays the process's.
TEST(ResourceModule, ProcessModuleIsSetOnceAndAnswersStringLookups) {
    CString text = u"left over";
    EXPECT_FALSE(LoadResString(7, text));
    EXPECT_TRUE(text.IsEmpty());
    // A null module is refused without using up the single chance to set one, as the next call
    // shows.
    EXPECT_FALSE(SetResourceModule(nullptr));
    ASSERT_TRUE(SetResourceModule(CResourceModule::Load(Fixture("good"))));
    const CResourceModule* first = GetResourceModule();
    EXPECT_EQ(LoadResString(7), CString(u"seven"));
    EXPECT_FALSE(SetResourceModule(CResourceModule::Load(Fixture("good"))));
    // The refused module leaves the first in place, so pointers obtained earlier still name the
    // current module.
    EXPECT_EQ(GetResourceModule(), first);
}

}  // namespace
