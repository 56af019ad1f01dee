# cmake -DPROGRAM=<kelvaro-calc> -DSOURCE_DIR=<templates> -DOUTPUT_DIR=<dir> -P GenerateCompletions.cmake
# Writes the bash, zsh and fish completions of kelvaro-calc with the point
# labels the program itself knows: it names them all when asked for a label
# it does not know, so the lists cannot drift from the program.
execute_process(COMMAND ${PROGRAM} find /
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
if(NOT status EQUAL 2 OR NOT said MATCHES "the labels are: ([A-Z0-9 ]+)")
  message(FATAL_ERROR "${PROGRAM} did not name its point labels (status ${status}): ${said}")
endif()
string(STRIP "${CMAKE_MATCH_1}" KELVARO_POINT_LABELS)
separate_arguments(label_list UNIX_COMMAND "${KELVARO_POINT_LABELS}")
list(LENGTH label_list count)
if(NOT count EQUAL 60)
  message(FATAL_ERROR "${PROGRAM} named ${count} point labels, not 60: ${KELVARO_POINT_LABELS}")
endif()
configure_file(${SOURCE_DIR}/kelvaro-calc.bash.in ${OUTPUT_DIR}/kelvaro-calc @ONLY)
configure_file(${SOURCE_DIR}/kelvaro-calc.zsh.in ${OUTPUT_DIR}/_kelvaro-calc @ONLY)
configure_file(${SOURCE_DIR}/kelvaro-calc.fish.in ${OUTPUT_DIR}/kelvaro-calc.fish @ONLY)
