# script_type_forms_test: the script type dialogs, driven offscreen over
# throwaway SQLTools.ini files.
vireth_add_test(script_type_forms_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/script_type_forms_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/script_type_forms_main_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_type_forms_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_type_forms_tools_test.cpp
  LIBS vutils_script_type_forms widget_test_support Qt6::Test)
