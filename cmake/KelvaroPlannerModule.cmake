# Where the program and its modules (the Planner's, and the zone files'
# reader) live, and how a Planner module is built. The program loads a module
# from a place fixed relative to its own file, the same in the build tree as once installed, so a build runs as
# it stands; every folder below comes from the two names here, and the
# targets take their places only through the functions of this file.
include(GNUInstallDirs)

set(KELVARO_PLANNER_MODULE "kelvaro-planner")
set(KELVARO_PLANNER_INSTALL_DIR "lib/kelvaro")

# The module's file as the program finds it, relative to the program's folder.
file(RELATIVE_PATH KELVARO_PLANNER_FROM_PROGRAM "/${CMAKE_INSTALL_BINDIR}"
     "/${KELVARO_PLANNER_INSTALL_DIR}/${KELVARO_PLANNER_MODULE}${CMAKE_SHARED_MODULE_SUFFIX}")

# The zone files' reader, loaded by the program at its first zone (it brings
# in cctz, whose loading alone costs start-up about 0.4 MiB), in the same
# folder as the Planner's module.
set(KELVARO_ZONE_FILES_MODULE "kelvaro-zone-files")
file(RELATIVE_PATH KELVARO_ZONE_FILES_FROM_PROGRAM "/${CMAKE_INSTALL_BINDIR}"
     "/${KELVARO_PLANNER_INSTALL_DIR}/${KELVARO_ZONE_FILES_MODULE}${CMAKE_SHARED_MODULE_SUFFIX}")

# In the build tree: the program in src/app's own build folder, and the
# module where the program looks for it.
set(KELVARO_PROGRAM_BUILD_DIR "${PROJECT_BINARY_DIR}/src/app")
cmake_path(GET KELVARO_PLANNER_FROM_PROGRAM PARENT_PATH planner_dir_from_program)
cmake_path(ABSOLUTE_PATH planner_dir_from_program BASE_DIRECTORY "${KELVARO_PROGRAM_BUILD_DIR}"
           NORMALIZE OUTPUT_VARIABLE KELVARO_PLANNER_BUILD_DIR)
unset(planner_dir_from_program)

# The module's entry, the one source a Planner module is made of; the rest
# of the Planner comes in with kelvaro_planner.
set(KELVARO_PLANNER_ENTRY_SOURCE
    "${CMAKE_CURRENT_LIST_DIR}/../src/ui/planner/module/PlannerPluginEntry.cpp")
cmake_path(NORMAL_PATH KELVARO_PLANNER_ENTRY_SOURCE)

# kelvaro_place_program(<target>): the program's file where the module's
# place is worked out from.
function(kelvaro_place_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVARO_PROGRAM_BUILD_DIR})
endfunction()

# kelvaro_add_planner_module(<target> VERSION <version> [BESIDE_PROGRAM])
# A Planner module whose metadata says <version>. BESIDE_PROGRAM names it and
# puts it where the program loads it from; without, it stays in its own build
# folder (a module the tests hand to the loader by its path).
function(kelvaro_add_planner_module target)
  cmake_parse_arguments(ARG "BESIDE_PROGRAM" "VERSION" "" ${ARGN})
  if(NOT ARG_VERSION)
    message(FATAL_ERROR "kelvaro_add_planner_module(${target}): VERSION is required")
  endif()
  # The metadata file the entry names, one per module.
  set(metadata_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}-metadata")
  file(CONFIGURE OUTPUT "${metadata_dir}/PlannerPluginEntry.json"
       CONTENT "{ \"Version\": \"${ARG_VERSION}\" }\n")
  add_library(${target} MODULE ${KELVARO_PLANNER_ENTRY_SOURCE})
  target_include_directories(${target} PRIVATE ${metadata_dir})
  target_link_libraries(${target} PRIVATE kelvaro_planner Qt6::Widgets)
  set_target_properties(${target} PROPERTIES AUTOMOC ON PREFIX "")
  if(ARG_BESIDE_PROGRAM)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${KELVARO_PLANNER_MODULE}
                                               LIBRARY_OUTPUT_DIRECTORY ${KELVARO_PLANNER_BUILD_DIR})
  endif()
  # An unresolved symbol is a link error here, not a failure on first opening.
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  kelvaro_target_defaults(${target})
endfunction()
