/*
 * Loads the resource module from a folder, installs it for the process and turns a failure into a
 * line on the standard error plus a call to the caller's report function. The overload without
 * arguments supplies the program's folder and a message box as the report. GTK is initialised just
 * before the box is built, so a failure can be shown this early in the run.
 */
#include "ResourceStartup.h"

#include <gtk/gtk.h>

#include <cstdio>

#include "KnownFolders.h"
#include "ResourceModule.h"

bool LoadResourceModuleAtStartup(const std::string& folder,
                                 const std::function<void(const CString&)>& report) {
    std::string why;
    std::unique_ptr<CResourceModule> module =
        CResourceModule::Load(folder + "/" + kResourceModuleFileName, &why);
    if (!module) {
        std::fprintf(stderr, "%s: %s\n", kResourceModuleFileName, why.c_str());
        // An empty function is accepted: the failure then shows only on the standard error and in
        // the result.
        if (report) report(CString::FromUtf8(kResourceModuleFileName) + u" Load Failed.");
        return false;
    }
    SetResourceModule(std::move(module));  // a module set earlier stays the process's
    return true;
}

bool LoadResourceModuleAtStartup() {
    return LoadResourceModuleAtStartup(folders::Program().ToUtf8(),
                                       [](const CString& text) { ShowStartupMessage(text, u"Notice"); });
}

void ShowStartupMessage(const CString& text, const CString& caption) {
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
        return;
    }
    // The text is passed through "%s", so a percent sign in it is not read as a format code.
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s",
                                            text.ToUtf8().c_str());
    gtk_window_set_title(GTK_WINDOW(box), caption.ToUtf8().c_str());
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}
