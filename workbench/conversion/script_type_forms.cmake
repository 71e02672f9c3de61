# vutils_script_type_forms: the script type dialogs TFormSQLTools and
# TFormSQLEdit. The main window links this library, so it stays below
# vutils_shell; help requests reach the help window through a handler that
# the program installs.
add_library(vutils_script_type_forms STATIC)
target_sources(vutils_script_type_forms PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_folder_edit.h
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_folder_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_check.h
  ${CMAKE_CURRENT_LIST_DIR}/script_type_form_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_sql_edit.h ${CMAKE_CURRENT_LIST_DIR}/form_sql_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_sql_tools.h ${CMAKE_CURRENT_LIST_DIR}/form_sql_tools.cpp)
set_target_properties(vutils_script_type_forms PROPERTIES AUTOMOC ON)
target_include_directories(vutils_script_type_forms PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vutils_script_type_forms PUBLIC
  vutils_conversion vutils_controls vutils_base
  vutils_program_pictures vireth_common Qt6::Widgets)
