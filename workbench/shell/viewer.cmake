# vutils_viewer: the text viewer and editor, the about box, the splash screen
# and the reading of the version strings.
add_library(vutils_viewer STATIC)
target_sources(vutils_viewer PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/form_memo.h ${CMAKE_CURRENT_LIST_DIR}/form_memo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_file.h ${CMAKE_CURRENT_LIST_DIR}/view_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logo.h ${CMAKE_CURRENT_LIST_DIR}/logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.h ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/version_strings.h
  ${CMAKE_CURRENT_LIST_DIR}/version_info.h ${CMAKE_CURRENT_LIST_DIR}/version_info.cpp)
set_target_properties(vutils_viewer PROPERTIES AUTOMOC ON)
target_include_directories(vutils_viewer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vutils_viewer PUBLIC
  vutils_controls vutils_errors vutils_base vireth_common Qt6::Widgets)

# Embeds the twelve version strings of the program into <target>, in the ELF
# section that ReadVersionInfo reads.
function(vireth_embed_version_info target)
  # Four parts, missing ones 0: unset parts expand to nothing in the list.
  set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
    ${PROJECT_VERSION_TWEAK} 0 0 0)
  list(SUBLIST parts 0 4 parts)
  list(JOIN parts "." file_version)
  string(TIMESTAMP year "%Y")
  set(entries
    "CompanyName=Vireth"
    "FileDescription=Vireth Utilities"
    "FileVersion=${file_version}"
    "InternalName=${target}"
    "LegalCopyright=Copyright © ${year} Vireth"
    "LegalTrademarks=Vireth Utilities™ is a trademark of Vireth"
    "OriginalFilename=$<TARGET_FILE_NAME:${target}>"
    "ProductName=Vireth Utilities"
    "ProductVersion=${PROJECT_VERSION}"
    "Comments=Обновление схем и данных баз данных версионными скриптами"
    "E-Mail=support@vireth.example"
    "HomePage=www.vireth.example")
  set(literals "")
  foreach(entry IN LISTS entries)
    string(REPLACE "\\" "\\\\" entry "${entry}")
    string(REPLACE "\"" "\\\"" entry "${entry}")
    string(APPEND literals "    \"${entry}\\0\"\n")
  endforeach()
  set(VIRETH_VERSION_TARGET ${target})
  set(VIRETH_VERSION_HEADER ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_strings.h)
  set(VIRETH_VERSION_LITERALS "${literals}")
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_strings.cpp.in template)
  string(CONFIGURE "${template}" content @ONLY)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_strings.cpp)
  file(GENERATE OUTPUT ${output} CONTENT "${content}")
  target_sources(${target} PRIVATE ${output})
endfunction()
