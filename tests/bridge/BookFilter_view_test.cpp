// The content filter of book pages is compiled in a folder of its own under the first of the user's folders
// where one can be made, and leaves that folder behind as it found it.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <fstream>

#include "BookScheme.h"
#include "ViewFixture.h"

namespace {

using BookFilterTest = ViewTest;

TEST_F(BookFilterTest, IsCompiledOnlyWhereItsFolderCanBeMade) {
    const std::string base = m_folder + "/cache";
    const std::string file = m_folder + "/a-file";
    std::ofstream(file) << "x";
    for (const std::string& unusable : {file, file + "/below", std::string()})
        EXPECT_EQ(bookscheme::CompileFilterUnder(unusable.c_str()), nullptr) << unusable;

    WebKitUserContentFilter* filter = bookscheme::CompileFilterUnder(base.c_str());
    ASSERT_NE(filter, nullptr) << "a base folder that is missing is made";
    webkit_user_content_filter_unref(filter);
    EXPECT_TRUE(std::filesystem::is_empty(base)) << "its own folder went again";
}

}  // namespace
