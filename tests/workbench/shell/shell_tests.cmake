# shell tests
vireth_add_test(shell_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_application_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_routines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_resource_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_startup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_evtutils_error_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_main_form_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_form_action_test.cpp
  LIBS vutils_shell widget_test_support Qt6::Test)
qt_add_resources(shell_test_library ${CMAKE_CURRENT_LIST_DIR}/shell_fixtures/library_pictures.qrc)
target_sources(shell_test PRIVATE ${shell_test_library})
qt_add_binary_resources(shell_test_vtres ${CMAKE_CURRENT_LIST_DIR}/shell_fixtures/vtres.qrc
  DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/shell_test_vtres.rcc)
add_dependencies(shell_test shell_test_vtres)
target_compile_definitions(shell_test PRIVATE
  SHELL_TEST_VTRES="${CMAKE_CURRENT_BINARY_DIR}/shell_test_vtres.rcc")
