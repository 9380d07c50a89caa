/*
 * Passes file errors to one process-wide reporter, kept in an atomic pointer that is never null,
 * so ReportError can call it without a lock or a test.
 */
#include "FileError.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace files {
namespace {

void WriteToStandardError(const CString& path, int error) {
    std::fprintf(stderr, "VelmarkViewer: %s: %s\n", path.ToUtf8().c_str(), std::strerror(error));
}

// Set once at start-up, read from any thread.
std::atomic<ErrorReporter> g_reporter{&WriteToStandardError};

}  // namespace

void SetErrorReporter(ErrorReporter reporter) {
    g_reporter.store(reporter ? reporter : &WriteToStandardError);
}

void ReportError(const CString& path, int error) {
    g_reporter.load()(path, error);
}

}  // namespace files
