# Fuzz builds compile everything with coverage and sanitizers; only the fuzz
# targets link the libFuzzer driver.
if(SONOCRAFT_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SONOCRAFT_BUILD_FUZZERS needs clang (configure with CXX=clang++ CC=clang)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz smoke run leaves JUCE and SQLite uninstrumented: our own code
# still runs under the sanitizers and guides the fuzzer, and instrumenting the
# two libraries would take most of the fuzz build's time.
option(SONOCRAFT_SANITIZE_THIRD_PARTY "Fuzz builds: instrument JUCE and SQLite as well" ON)
function(sonocraft_third_party_sanitizers target)
  if(SONOCRAFT_BUILD_FUZZERS AND NOT SONOCRAFT_SANITIZE_THIRD_PARTY)
    get_target_property(options ${target} COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "sanitize")
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
  endif()
endfunction()

function(sonocraft_add_fuzzer target)
  cmake_parse_arguments(FZ "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${FZ_SOURCES})
  sonocraft_set_warnings(${target})
  target_link_libraries(${target} PRIVATE ${FZ_LIBS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY SONOCRAFT_FUZZERS ${target})
endfunction()

# The `fuzzers` target builds every fuzz target and only what they need;
# fuzz_targets.txt lists their paths for scripts/fuzz-smoke.sh.
function(sonocraft_write_fuzzer_list)
  get_property(fuzzers GLOBAL PROPERTY SONOCRAFT_FUZZERS)
  add_custom_target(fuzzers)
  set(paths "")
  foreach(target ${fuzzers})
    add_dependencies(fuzzers ${target})
    string(APPEND paths "$<TARGET_FILE:${target}>\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/fuzz_targets.txt" CONTENT "${paths}")
endfunction()
