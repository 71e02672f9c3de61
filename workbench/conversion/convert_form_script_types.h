#pragma once

#include <QByteArray>
#include <optional>

class QComboBox;
class QWidget;

namespace vireth::conversion {
class TScriptTypeStore;
}

namespace vireth::workbench {

// Fills the drop-down list with the store's script types in file order,
// each item keeping the section's own 8-bit name, and selects the first
// default type; nothing is selected when no type is the default.
void FillScriptTypes(QComboBox &list, const conversion::TScriptTypeStore &store);

// The section name of the selected type; nothing when none is selected.
std::optional<QByteArray> SelectedScriptType(const QComboBox &list);

// Writes SQLTools.ini, so that the editor reads what is pending, then shows
// the script type editor on the type, modally, owned by `owner`.
void EditScriptType(QWidget *owner, const QByteArray &typeName);

} // namespace vireth::workbench
