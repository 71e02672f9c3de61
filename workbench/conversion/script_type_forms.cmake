# vutils_script_type_forms: TFormSQLTools, TFormSQLEdit
