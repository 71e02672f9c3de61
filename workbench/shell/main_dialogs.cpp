#include "main_dialogs.h"

#include "about_box.h"

namespace vireth::workbench {

TMainDialogs ProgramDialogs()
{
    TMainDialogs dialogs;
    dialogs.about = [](QWidget *owner) { return new TAboutBox(owner); };
    return dialogs;
}

} // namespace vireth::workbench
