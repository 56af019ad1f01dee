# Kelvaro's data files (the photographs, the window catalogues): installed in
# share/kelvaro and read from a folder fixed relative to the program's own
# file (KELVARO_DATA_FROM_PROGRAM). In the build tree every program lives two
# folders below the top (src/app, tests/ui, bench/artwork), so the data is
# staged once under each top folder, at the same relative place, and a build
# and its tests run as they stand.
include(GNUInstallDirs)

set(KELVARO_DATA_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/kelvaro")
file(RELATIVE_PATH KELVARO_DATA_FROM_PROGRAM "/${CMAKE_INSTALL_BINDIR}" "/${KELVARO_DATA_INSTALL_DIR}")
set(KELVARO_DATA_BUILD_DIRS)
foreach(top IN ITEMS src tests bench)
  cmake_path(ABSOLUTE_PATH KELVARO_DATA_FROM_PROGRAM BASE_DIRECTORY "${PROJECT_BINARY_DIR}/${top}/program"
             NORMALIZE OUTPUT_VARIABLE staged)
  list(APPEND KELVARO_DATA_BUILD_DIRS "${staged}")
endforeach()
unset(staged)

# kelvaro_add_data(<target> SUBFOLDER <folder> FILES <files...>)
# A target, built by default, that stages the files in every build-tree data
# folder; the files are installed in <data folder>/<folder>.
function(kelvaro_add_data target)
  cmake_parse_arguments(ARG "" "SUBFOLDER" "FILES" ${ARGN})
  set(staged_files)
  foreach(file IN LISTS ARG_FILES)
    cmake_path(GET file FILENAME name)
    foreach(dir IN LISTS KELVARO_DATA_BUILD_DIRS)
      set(staged "${dir}/${ARG_SUBFOLDER}/${name}")
      add_custom_command(OUTPUT ${staged}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${staged}
        DEPENDS ${file}
        VERBATIM)
      list(APPEND staged_files ${staged})
    endforeach()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${staged_files})
  install(FILES ${ARG_FILES} DESTINATION ${KELVARO_DATA_INSTALL_DIR}/${ARG_SUBFOLDER})
endfunction()
