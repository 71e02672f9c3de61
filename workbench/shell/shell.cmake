# vutils_base: the routines and the resource lookup that every workbench folder shares.
add_library(vutils_base STATIC)
target_sources(vutils_base PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/app_routines.h ${CMAKE_CURRENT_SOURCE_DIR}/app_routines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/resource_modules.h ${CMAKE_CURRENT_SOURCE_DIR}/resource_modules.cpp)
target_include_directories(vutils_base PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vutils_base PUBLIC Qt6::Widgets vireth_common)

# vutils_shell: the main window, the action dialogs' base, help and start-up.
add_library(vutils_shell STATIC)
target_sources(vutils_shell PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/application.h ${CMAKE_CURRENT_SOURCE_DIR}/application.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/evtutils_error.h ${CMAKE_CURRENT_SOURCE_DIR}/evtutils_error.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/form_action.h ${CMAKE_CURRENT_SOURCE_DIR}/form_action.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/help_topics.h ${CMAKE_CURRENT_SOURCE_DIR}/help_topics.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/help_window.h ${CMAKE_CURRENT_SOURCE_DIR}/help_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_form.h ${CMAKE_CURRENT_SOURCE_DIR}/main_form.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/single_instance_dialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/single_instance_dialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/startup.h ${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp)
set(vutils_help_pages "")
foreach(context IN ITEMS 100100 100200 100300 100400 100500 100600 100700 100800 20300)
  list(APPEND vutils_help_pages ${CMAKE_CURRENT_SOURCE_DIR}/help/${context}.html)
endforeach()
qt_add_resources(vutils_shell vutils_help PREFIX /help BASE ${CMAKE_CURRENT_SOURCE_DIR}/help
  FILES ${vutils_help_pages})
target_include_directories(vutils_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vutils_shell PUBLIC vutils_script_type_forms vutils_viewer vutils_errors vutils_controls vutils_base
  vutils_program_pictures vireth_common Qt6::Widgets)
set_target_properties(vutils_shell PROPERTIES AUTOMOC ON)

# VUtils: the workbench program. It puts the dialogs of every folder together,
# so that those folders may build on the shell without a cycle.
add_executable(VUtils
  ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_dialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program_windows.h ${CMAKE_CURRENT_SOURCE_DIR}/program_windows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window_option.h ${CMAKE_CURRENT_SOURCE_DIR}/window_option.cpp)
target_link_libraries(VUtils PRIVATE vutils_convert_forms vutils_shell)
add_dependencies(VUtils vtres)
vireth_embed_version_info(VUtils)
