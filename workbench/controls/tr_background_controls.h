#pragma once

#include "form_placement.h"

class QSplitterHandle;
class QWidget;

namespace vireth::workbench {

// The control that a splitter handle resizes: the first of the splitter's
// children whose bounds hold the point just before the handle (above it in
// a vertical splitter, left of it in a horizontal one); null when none does.
QWidget *FindSplitControl(QSplitterHandle *handle);

// The sizes of the controls that the splitters of `form` resize, in the
// order of the form's children.
QList<TControlSize> SplitControlSizes(QWidget *form);
// Applies saved sizes to the form's controls found by name; a control in a
// splitter gets its share of the splitter. Unknown names are skipped.
void ApplyControlSizes(QWidget *form, const QList<TControlSize> &sizes);

// The holders of the form's tool bars (their parents), each once, in the
// order of the first tool bar of each.
QList<QWidget *> ToolBarHolders(QWidget *form);
// The places of the form's tool bars that lie in holders named `holder`.
QList<TToolBarPlace> ToolBarPlaces(QWidget *form, const QString &holder);
void ApplyToolBarPlaces(QWidget *form, const QList<TToolBarPlace> &places);

} // namespace vireth::workbench
