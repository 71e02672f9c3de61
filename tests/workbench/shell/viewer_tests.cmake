# viewer_test: the text viewer and editor, the about box, the splash screen and
# the version strings, the latter embedded into the test program itself. The
# pictures come from the built resource library, as at run time.
vireth_add_test(viewer_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/viewer_main_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_version_info_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_form_memo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_logo_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_about_box_test.cpp
  LIBS vutils_viewer vutils_program_pictures widget_test_support Qt6::Test)
set_target_properties(viewer_test PROPERTIES AUTOMOC ON)
add_dependencies(viewer_test vtres)
vireth_embed_version_info(viewer_test)
