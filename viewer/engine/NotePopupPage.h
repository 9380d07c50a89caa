// The stand-alone page of one note: the note's element taken out of its book document, made visible and
// written alone into a minimal XHTML page for the note pop-up.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "CString.h"

// Writes the page of the element whose id is `elementId` in the XHTML file `sourcePath` to `outputPath`,
// which must lie in the source's own folder. False when the page was not written; never throws.
bool BuildNotePopupPage(const CString& sourcePath, const CString& elementId, const CString& outputPath);

void TrimLeftInPlace(std::string& text);
void TrimRightInPlace(std::string& text);
// Appends every token of the stream up to each delimiter; a trailing empty token is not produced.
void ReadDelimitedTokens(std::vector<std::string>& tokens, std::istream& input, char delimiter);
void SplitAtDelimiter(std::vector<std::string>& tokens, const std::string& text, char delimiter);
