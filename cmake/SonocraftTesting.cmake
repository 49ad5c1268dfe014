find_package(GTest REQUIRED)

# The command running target: under an X server of its own when it needs a
# display. xvfb-run -a takes the first free display from the one it is given;
# each such test starts its search at its own number, ten apart, so tests
# starting together do not race for the same display. The server is bare, or
# holds a window manager before the test starts when the environment of the
# run names one (scripts/with-window-manager.sh).
function(sonocraft_display_command out_var target needs_display)
  set(command $<TARGET_FILE:${target}>)
  if(needs_display)
    get_property(count GLOBAL PROPERTY SONOCRAFT_DISPLAY_TESTS)
    if(NOT count)
      set(count 0)
    endif()
    math(EXPR display "100 + 10 * ${count}")
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY SONOCRAFT_DISPLAY_TESTS ${count})
    set(command xvfb-run -a -n ${display} "${PROJECT_SOURCE_DIR}/scripts/with-window-manager.sh" ${command})
  endif()
  set(${out_var} ${command} PARENT_SCOPE)
endfunction()

# What a display test program answers when every test it ran was skipped
# (WindowTestMain.cpp), so that CTest lists it as skipped, not passed.
set(SONOCRAFT_TEST_SKIPPED_CODE 77)

# One GoogleTest executable per unit folder, registered as one CTest test.
# GUI suites pass NEEDS_DISPLAY so they run under xvfb-run, with a main that
# prepares the display before the first test. A long suite
# passes SHARDS n: it runs as n tests, each a share of its cases, so they
# spread over the cores; they are queued first on a run without timings.
# A display suite's tests of what one of our toolkit patches changes are named
# in TOOLKIT_PATCH_TESTS, each entry "<patch>[+<patch>...]=<GoogleTest filter>":
# they run as a CTest test of their own, <target>_<patch>..., that shows as
# skipped when the build left one of those patches out, and the other tests
# of the program run without them. A last entry's filter "*" takes every test
# the entries before it did not name, and the program has no other tests.
function(sonocraft_add_test target)
  cmake_parse_arguments(T "NEEDS_DISPLAY" "SHARDS" "SOURCES;LIBS;TOOLKIT_PATCH_TESTS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  sonocraft_set_warnings(${target})
  # A failed comparison of JUCE text with a C string shows the C string as text.
  target_compile_options(${target} PRIVATE -include "${PROJECT_SOURCE_DIR}/tests/support/assertions/CStringsAsText.h")
  if(T_NEEDS_DISPLAY)
    set(main sonocraft_support_ui_window_main)
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock ${main})

  set(environment "")
  set(patched_filters "")
  set(all_need_patches FALSE)
  foreach(entry IN LISTS T_TOOLKIT_PATCH_TESTS)
    if(NOT T_NEEDS_DISPLAY OR NOT entry MATCHES "^([^=]+)=(.+)$")
      message(FATAL_ERROR "${target}: TOOLKIT_PATCH_TESTS takes \"<patch>[+<patch>]=<filter>\" on display suites")
    endif()
    set(filter "${CMAKE_MATCH_2}")
    string(REPLACE "+" ";" patches "${CMAKE_MATCH_1}")
    if(filter STREQUAL "*")
      set(all_need_patches TRUE)
      if(patched_filters)
        list(JOIN patched_filters ":" excluded)
        set(filter "-${excluded}")
      endif()
    endif()
    string(REPLACE "+" "_" name "${target}_${CMAKE_MATCH_1}")
    sonocraft_display_command(command ${target} TRUE)
    add_test(NAME ${name} COMMAND ${command})
    # A filter that no longer names a test would pass without running anything.
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "GTEST_FILTER=${filter}"
      SKIP_RETURN_CODE ${SONOCRAFT_TEST_SKIPPED_CODE} FAIL_REGULAR_EXPRESSION "Running 0 tests")
    foreach(patch IN LISTS patches)
      set_property(GLOBAL APPEND PROPERTY SONOCRAFT_TOOLKIT_PATCH_TESTS "${patch}=${name}")
    endforeach()
    list(APPEND patched_filters "${filter}")
  endforeach()
  if(patched_filters)
    list(JOIN patched_filters ":" excluded)
    set(environment "GTEST_FILTER=-${excluded}")
  endif()

  if(all_need_patches)
    return()
  elseif(NOT T_SHARDS)
    sonocraft_display_command(command ${target} ${T_NEEDS_DISPLAY})
    add_test(NAME ${target} COMMAND ${command})
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
    set(names ${target})
  else()
    set(names "")
    math(EXPR last "${T_SHARDS} - 1")
    foreach(index RANGE ${last})
      set(name ${target}_${index})
      sonocraft_display_command(command ${target} ${T_NEEDS_DISPLAY})
      add_test(NAME ${name} COMMAND ${command})
      set_tests_properties(${name} PROPERTIES TIMEOUT 600 COST 1000
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND names ${name})
    endforeach()
  endif()
  foreach(name IN LISTS names)
    if(T_NEEDS_DISPLAY)
      set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${SONOCRAFT_TEST_SKIPPED_CODE})
    endif()
    if(environment)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "${environment}")
    endif()
  endforeach()
endfunction()

# After every test is declared: the toolkit patches this build left out, each
# with its reason and the tests skipped for it, in toolkit-patches-left-out.txt
# for scripts/test.sh to repeat at the end of a run (empty when every patch fits).
function(sonocraft_write_toolkit_patch_report)
  get_property(tests GLOBAL PROPERTY SONOCRAFT_TOOLKIT_PATCH_TESTS)
  set(report "")
  foreach(left_out IN LISTS SONOCRAFT_JUCE_PATCHES_LEFT_OUT)
    string(REGEX MATCH "^[^:]+" patch "${left_out}")
    set(skipped "")
    foreach(entry IN LISTS tests)
      if(entry MATCHES "^${patch}=(.+)$")
        list(APPEND skipped "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    list(JOIN skipped ", " skipped)
    if(NOT skipped)
      set(skipped "none")
    endif()
    string(REGEX REPLACE "^[^:]+" "" reason "${left_out}")
    string(APPEND report "cmake/${patch}.patch${reason}\n  tests skipped: ${skipped}\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/toolkit-patches-left-out.txt" "${report}")
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL sonocraft_write_toolkit_patch_report)
