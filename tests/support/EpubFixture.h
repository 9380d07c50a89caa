// Small EPUB files written by the tests themselves.
#pragma once

#include <string>
#include <utility>
#include <vector>

using EpubMembers = std::vector<std::pair<std::string, std::string>>;

// Writes the members (name, content), in order, into a new ZIP file in a private temporary folder and
// returns its path. The folder is removed when the process ends.
std::string WriteZipFixture(const EpubMembers& members);

// The members of a minimal EPUB: mimetype, container pointing at `opfPath`, the package document and
// any further members.
EpubMembers EpubWithPackage(const std::string& opfPath, const std::string& opf, const EpubMembers& more = {});
