/*
 * Starts a built program, reads both its output pipes to their end and then collects its exit
 * code.
 */
#include "ToolRun.h"

#include <Poco/File.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <Poco/StreamCopier.h>

#include <thread>

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments) {
    Poco::Pipe outPipe, errPipe;
    Poco::ProcessHandle process = Poco::Process::launch(std::string(VELMARK_BIN_DIR) + "/" + tool, arguments,
                                                        nullptr, &outPipe, &errPipe);
    ToolResult result;
    Poco::PipeInputStream outStream(outPipe), errStream(errPipe);
    // Read on a second thread: a tool stuck on a full error pipe would never end the output that
    // is read below.
    std::thread errReader([&] { Poco::StreamCopier::copyToString(errStream, result.err); });
    Poco::StreamCopier::copyToString(outStream, result.out);
    errReader.join();
    result.exitCode = process.wait();
    return result;
}

std::string CorpusDir() {
    const std::string dir = VELMARK_CORPUS_DIR;
    return Poco::File(dir).exists() ? dir : std::string();
}
