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

# One GoogleTest executable per unit folder, registered as one CTest test.
# GUI suites pass NEEDS_DISPLAY so they run under xvfb-run, with a main that
# prepares the display before the first test. A long suite
# passes SHARDS n: it runs as n tests, each a share of its cases, so they
# spread over the cores; they are queued first on a run without timings.
function(sonocraft_add_test target)
  cmake_parse_arguments(T "NEEDS_DISPLAY" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  sonocraft_set_warnings(${target})
  if(T_NEEDS_DISPLAY)
    set(main sonocraft_support_ui_window_main)
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock ${main})
  if(NOT T_SHARDS)
    sonocraft_display_command(command ${target} ${T_NEEDS_DISPLAY})
    add_test(NAME ${target} COMMAND ${command})
    set_tests_properties(${target} PROPERTIES TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(name ${target}_${index})
    sonocraft_display_command(command ${target} ${T_NEEDS_DISPLAY})
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 COST 1000
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
