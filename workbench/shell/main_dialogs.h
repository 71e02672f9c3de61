#pragma once

#include "single_instance_dialog.h"

namespace vireth::workbench {

// The dialogs that the main window opens. Each later dialog plugs its
// factory in here; a null factory shows nothing.
struct TMainDialogs {
    DialogFactory execSQL;       // TFormExecSQL, modeless
    DialogFactory batch;         // TFormBatch, modeless
    DialogFactory convert1;      // TFormConvert1 (SQL to rSQL), modeless
    DialogFactory convert2;      // TFormConvert2 (rSQL to SQL), modeless
    DialogFactory scriptTypes;   // TFormSQLTools, modal
    DialogFactory tools;         // TFormTools, modal
    DialogFactory about;         // TAboutBox, modal
};

// The program's dialogs as built so far.
TMainDialogs ProgramDialogs();

} // namespace vireth::workbench
