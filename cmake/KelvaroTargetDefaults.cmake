# kelvaro_target_defaults(<target>): C++20, the warning set, the sanitizers
# when KELVARO_SANITIZE is on, and fuzzing instrumentation when
# KELVARO_BUILD_FUZZ is on. Every target of ours calls it, so settings stay
# on targets and third-party code is untouched.
function(kelvaro_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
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
  endif()
endfunction()
