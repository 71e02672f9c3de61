# convert_forms_test: the conversion dialogs, driven through their controls
# on the offscreen platform, with their own QApplication main.
vireth_add_test(convert_forms_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_main_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_fields_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_file_edit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_convert1_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/convert_forms_convert2_test.cpp
  LIBS vutils_convert_forms conversion_test_fixture widget_test_support Qt6::Test)
