// Names for temporary files: the local time to the millisecond and eight random characters.
#pragma once

#include "CString.h"

struct UniqueNameTime {
    int year, month, day, hour, minute, millisecond;
};

// 24 characters: "yyyymmddhhmmSSS_" (SSS the milliseconds; seconds are not part of it) and eight of 0-9, A-Z.
CString MakeUniqueName();
CString MakeUniqueName(const UniqueNameTime& when);
