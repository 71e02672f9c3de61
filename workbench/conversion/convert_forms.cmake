# vutils_convert_forms: TFormConvert1, TFormConvert2 and the parts they share.
# It links vutils_shell for TFormAction; the program's dialog list takes the
# two factories, CreateFormConvert1 and CreateFormConvert2.
add_library(vutils_convert_forms STATIC)
target_sources(vutils_convert_forms PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_fields.h ${CMAKE_CURRENT_LIST_DIR}/convert_form_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_file_edit.h
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_file_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_questions.h
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_questions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_script_types.h
  ${CMAKE_CURRENT_LIST_DIR}/convert_form_script_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_convert1.h ${CMAKE_CURRENT_LIST_DIR}/form_convert1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_convert2.h ${CMAKE_CURRENT_LIST_DIR}/form_convert2.cpp)
set_target_properties(vutils_convert_forms PROPERTIES AUTOMOC ON)
target_include_directories(vutils_convert_forms PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vutils_convert_forms PUBLIC
  vutils_shell vutils_script_type_forms vutils_conversion vutils_viewer vutils_controls vutils_errors vutils_base
  vutils_program_pictures vireth_common Qt6::Widgets)
