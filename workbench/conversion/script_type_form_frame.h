#pragma once

#include <functional>

class QDialog;
class QPushButton;

namespace vireth::workbench {

// Where the script type dialogs send their help requests. The program
// installs its help window here; without a handler a request shows nothing.
using TScriptTypeHelpHandler = std::function<void(int helpContext)>;
void SetScriptTypeHelpHandler(TScriptTypeHelpHandler handler);
void ShowScriptTypeHelp(int helpContext);

// Gives a script type dialog its frame: a dialog border without resizing or
// context-help button, the help context as its "HelpContext" property, and
// help at that context from F1 and from `helpButton`. Call once the dialog's
// layout is complete: the dialog keeps the size the layout asks for.
void SetUpScriptTypeDialog(QDialog &dialog, int helpContext, QPushButton &helpButton);

// Moves the dialog to the middle of its screen.
void CentreOnScreen(QDialog &dialog);

} // namespace vireth::workbench
