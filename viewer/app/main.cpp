// VelmarkViewer: the reader. An optional argument names a book to open.
#include "App.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
