// CSkeldaApp: the launcher program Skelda. Started by the reader's settings dialog without arguments, it
// makes the reader the desktop's default program for EPUB files, tells the user what came of it (in a
// message box, or on the standard error without a display) and ends.
#pragma once

class CSkeldaApp {
public:
    // The whole run; the exit status is 0 when the reader became the default, 1 when not.
    int Run();

private:
    // Sets the default and reports the outcome; true when it was made.
    bool OnLaunchAssociationUI();
};
