#pragma once

#include <QLineEdit>

namespace vireth::workbench {

// A folder field: a line edit with a browse button at its end that opens the
// standard folder chooser, starting at the folder typed, and puts the chosen
// folder into the field. Cancelling the chooser keeps the text.
class TFolderEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TFolderEdit(QWidget *parent = nullptr);

    void Browse();

private:
    QAction *FBrowse;
};

} // namespace vireth::workbench
