// Skelda: makes the reader beside it the desktop's default program for EPUB files. Reads no arguments.
#include "SkeldaApp.h"

int main() {
    return CSkeldaApp().Run();
}
