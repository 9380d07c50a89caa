/*
 * Writes EPUB files to disk for tests that need a real path to open. EpubWithPackage only puts a
 * member list together in memory, and WriteZipFixture turns such a list, or one made by hand, into
 * a file. The files of one process share a folder and are told apart by a counter.
 */
#include "EpubFixture.h"

#include <Poco/DateTime.h>
#include <Poco/File.h>
#include <Poco/Path.h>
#include <Poco/TemporaryFile.h>
#include <Poco/Zip/Compress.h>

#include <fstream>
#include <sstream>

std::string WriteZipFixture(const EpubMembers& members) {
    static int counter = 0;
    // The lambda runs on the first call only, so the folder is created once and registered once
    // for deletion.
    static const std::string folder = [] {
        const std::string path = Poco::TemporaryFile::tempName();
        Poco::File(path).createDirectories();
        Poco::TemporaryFile::registerForDeletion(path);
        return path;
    }();
    const std::string path = folder + "/book" + std::to_string(++counter) + ".epub";
    std::ofstream out(path, std::ios::binary);
    // `true` says that the output can seek, as a file can.
    Poco::Zip::Compress compress(out, true);
    for (const auto& [name, content] : members) {
        std::istringstream in(content);
        // The EPUB container format wants the mimetype member first and uncompressed, so that its
        // text can be read at a fixed place in the file.
        const auto method =
            name == "mimetype" ? Poco::Zip::ZipCommon::CM_STORE : Poco::Zip::ZipCommon::CM_DEFLATE;
        compress.addFile(in, Poco::DateTime(), Poco::Path(name, Poco::Path::PATH_UNIX), method);
    }
    // Writes the central directory, without which the file is no complete ZIP. The stream itself
    // is flushed when it goes out of scope on return.
    compress.close();
    return path;
}

EpubMembers EpubWithPackage(const std::string& opfPath, const std::string& opf, const EpubMembers& more) {
    EpubMembers members = {
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?><container version=\"1.0\" "
         "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"" +
             opfPath + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
        {opfPath, opf},
    };
    members.insert(members.end(), more.begin(), more.end());
    return members;
}
