/*
 * Fills the main window's table of dialog factories; execSQL, batch and tools are not assigned
 * here and keep their default value.
 */
#include "main_dialogs.h"

#include "about_box.h"
#include "form_convert1.h"
#include "form_convert2.h"
#include "form_sql_tools.h"

namespace vireth::workbench {

TMainDialogs ProgramDialogs()
{
    TMainDialogs dialogs;
    dialogs.about = [](QWidget *owner) { return new TAboutBox(owner); };
    dialogs.convert1 = CreateFormConvert1;
    dialogs.convert2 = CreateFormConvert2;
    dialogs.scriptTypes = CreateFormSQLTools;
    return dialogs;
}

} // namespace vireth::workbench
