#pragma once

#include "conversion_progress.h"

#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace vireth::workbench {

class TFileNameEdit;
class TFormAction;
class TrSpeedButton;

// The parts that both conversion dialogs build alike.

// The file filters of script file fields.
QString SqlFileFilter();
QString RsqlFileFilter();

// Captions the dialog, gives it its help context, a sizeable frame with
// minimise and maximise buttons, and turns BitBtn1 into the disabled
// "Выполнить" button that runs the conversion and leaves the dialog open.
// The dialog frees itself when closed.
void PrepareConvertForm(TFormAction &form, const QString &caption, int helpContext);

// Adds a widget to the dialog below GroupBox1 and the widgets added before
// it, above the buttons; GroupBox1 keeps its height and the space that the
// dialog gains goes to the widgets added with a stretch.
void AddBelowGroupBox1(TFormAction &form, QWidget *widget, int stretch = 0);
// Adds empty space there that takes what the dialog gains.
void AddSpaceBelowGroupBox1(TFormAction &form);

// A label whose mnemonic focuses `buddy`.
QLabel *CreateFieldLabel(const QString &caption, QWidget *buddy);

// A file name edit with its object name, default extension and filter.
TFileNameEdit *CreateFileEdit(const char *name, const QString &defaultExt,
                              const QString &filter);

// The "Изменить (F4)" speed button: pencil glyph, pressed by F4 in `control`,
// initially disabled.
TrSpeedButton *CreateEditButton(const char *name, QWidget *control);

// The dialog's progress bar, at 0 and without text.
QProgressBar *CreateProgressBar(const char *name);
// A progress callback that shows a conversion's progress in the bar.
conversion::TProgressCallback ProgressInto(QProgressBar *bar);

} // namespace vireth::workbench
