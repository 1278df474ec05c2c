# Checked builds: memory errors, leaks and undefined behaviour found where they happen, and
# the fuzzers in fuzz/.
option(VELMORA_SANITIZE "Build everything with AddressSanitizer, LeakSanitizer and UBSan" OFF)
option(VELMORA_FUZZ "Build the libFuzzer targets in fuzz/ (clang, with VELMORA_SANITIZE)" OFF)

if(VELMORA_SANITIZE)
  # LeakSanitizer comes with AddressSanitizer on Linux. Undefined behaviour stops the
  # program, so that a test sees it as a failure rather than a line in its log.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # The fuzzers take their coverage from the libraries too, and only the sanitizers'
  # run-time provides the coverage hooks to the executables that are not fuzzers.
  if(NOT VELMORA_SANITIZE)
    message(FATAL_ERROR "VELMORA_FUZZ needs VELMORA_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
