/*
 * Links the script type store to the dialogs' drop-down list and opens the editor on one stored
 * type.
 */
#include "convert_form_script_types.h"

#include "app_routines.h"
#include "codepage.h"
#include "form_sql_edit.h"
#include "ini_file.h"
#include "script_type_store.h"

#include <QComboBox>

namespace vireth::workbench {

void FillScriptTypes(QComboBox &list, const conversion::TScriptTypeStore &store)
{
    list.clear();
    for (const QByteArray &name : store.names())
        list.addItem(codepage::fromSystem(name), name);
    const std::optional<QByteArray> chosen = store.defaultTypeName();
    // Adding the first item to an empty list selects it, so -1 must be set when there is no
    // default; findData() also gives -1 for a name not listed.
    list.setCurrentIndex(chosen ? list.findData(*chosen) : -1);
}

std::optional<QByteArray> SelectedScriptType(const QComboBox &list)
{
    if (list.currentIndex() < 0)
        return std::nullopt;
    return list.currentData().toByteArray();
}

void EditScriptType(QWidget *owner, const QByteArray &typeName)
{
    SQLToolsIniFile().flush();
    auto *editor = new TFormSQLEdit(SQLToolsIniFile(), owner);
    editor->LoadScriptType(typeName);
    ShowModalAndFree(editor);
}

} // namespace vireth::workbench
