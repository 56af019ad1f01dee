# kelvaro_target_defaults(<target>): C++20, the warning set, Qt's stricter
# definitions, the hardening Debian builds its packages with, the sanitizers
# when KELVARO_SANITIZE is on, and fuzzing instrumentation when
# KELVARO_BUILD_FUZZ is on. Every target of ours calls it, so settings stay
# on targets and third-party code is untouched.
function(kelvaro_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # Qt hygiene: no connection without a receiver to end it, and none of the
  # API Qt deprecated up to the release Debian 12 ships (6.4). Qt 6.4 knows
  # the deprecation cut-off only by its older name, which counts "before".
  target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT
                                               QT_DISABLE_DEPRECATED_UP_TO=0x060400
                                               QT_DISABLE_DEPRECATED_BEFORE=0x060500)
  # The relocations are bound at start and then made read-only.
  target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
  # Each function and datum in a section of its own, and those no program
  # reaches left out of it: the code start-up touches is packed closer, so
  # fewer of the program's pages are read in.
  target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  target_link_options(${target} PRIVATE LINKER:--gc-sections)
  if(KELVARO_BUILD_FUZZ)
    # Coverage for libFuzzer and the sanitizers in every library of ours, so
    # the harnesses see findings inside them; the harnesses add the fuzzer
    # driver themselves.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=undefined
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(KELVARO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  else()
    # Checked string and memory functions need the optimiser, so the
    # optimised builds only; the sanitizers do that checking themselves.
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong>)
  endif()
endfunction()
