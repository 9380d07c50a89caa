/*
 * Replaces the receiver of file errors with a collecting function, then restores the default by
 * passing null. The default writes one line with the path, in UTF-8, to standard error.
 */
#include "FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

std::vector<std::pair<CString, int>> g_reports;

void Collect(const CString& path, int error) {
    g_reports.emplace_back(path, error);
}

TEST(FileError, ReporterCanBeReplacedAndRestored) {
    g_reports.clear();
    files::SetErrorReporter(&Collect);
    files::ReportError(u"/x/Option.xml", EACCES);
    files::SetErrorReporter(nullptr);

    testing::internal::CaptureStderr();
    files::ReportError(u"/x/\uD55C.xml", ENOENT);
    const std::string line = testing::internal::GetCapturedStderr();

    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].first, u"/x/Option.xml");
    EXPECT_EQ(g_reports[0].second, EACCES);
    EXPECT_NE(line.find("/x/\xED\x95\x9C.xml"), std::string::npos) << line;
    EXPECT_EQ(line.back(), '\n');
    // The first line end is also the last character, so the report is exactly one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
}

}  // namespace
