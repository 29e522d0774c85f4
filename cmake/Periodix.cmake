# One static library per source folder: every .cpp/.h directly in the folder
# belongs to it, so adding a file needs no edit here.
function(periodix_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# Copies a file that the program reads at run time into the program's folder
# and installs it beside the executable.
function(periodix_program_file target file)
  get_filename_component(fname ${file} NAME)
  add_custom_command(OUTPUT ${PERIODIX_PROGRAM_DIR}/${fname}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PERIODIX_PROGRAM_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${PERIODIX_PROGRAM_DIR}/${fname}
    DEPENDS ${file})
  target_sources(${target} PRIVATE ${PERIODIX_PROGRAM_DIR}/${fname})
  install(FILES ${file} DESTINATION lib/periodix)
endfunction()

# Copies a folder of files that the program reads at run time (the help
# pages) into the program's folder and installs it beside the executable.
function(periodix_program_folder target folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
  set(outputs)
  foreach(file ${files})
    get_filename_component(fname ${file} NAME)
    set(out ${PERIODIX_PROGRAM_DIR}/${name}/${fname})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PERIODIX_PROGRAM_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
      DEPENDS ${file})
    list(APPEND outputs ${out})
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  install(DIRECTORY ${folder} DESTINATION lib/periodix)
endfunction()

# Precompiled headers: the Qt and standard headers that nearly every file
# includes, parsed once per kind of target instead of once per file. Off by
# default: with the unity groups GCC's precompiled files (over 150 MB each)
# cost more to load than they save, and a clean build took longer with them.
# The sources still include what they use, so either way builds the same.
option(PERIODIX_PCH "Precompile the headers nearly every file includes" OFF)
set(PERIODIX_CORE_HEADERS
  <algorithm> <cstdint> <functional> <memory> <optional> <vector>
  <QString> <QStringList> <QVariant>)
set(PERIODIX_WIDGET_HEADERS ${PERIODIX_CORE_HEADERS}
  <QWidget> <QDialog> <QTableWidget> <QLabel> <QPushButton> <QBoxLayout>
  <QListWidget> <QLineEdit> <QComboBox> <QPainter>)
set(PERIODIX_TEST_HEADERS <gtest/gtest.h>)

# Gives a target the precompiled headers of a kind (CORE, WIDGETS, or either
# with TEST for the GoogleTest programs), or with FROM another target's, which
# must be built with the same flags.
function(periodix_precompile target)
  if(NOT PERIODIX_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "CORE;WIDGETS;TEST" "FROM" "" ${ARGN})
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
    return()
  endif()
  set(headers)
  if(ARG_CORE)
    list(APPEND headers ${PERIODIX_CORE_HEADERS})
  endif()
  if(ARG_WIDGETS)
    list(APPEND headers ${PERIODIX_WIDGET_HEADERS})
  endif()
  if(ARG_TEST)
    list(APPEND headers ${PERIODIX_TEST_HEADERS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Compiles a target's files a few at a time as one file (a unity build),
# which parses the shared headers once for each group. The groups change as
# files come and go, so no two files of a target may share a file-local name.
function(periodix_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
endfunction()
