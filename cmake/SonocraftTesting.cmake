find_package(GTest REQUIRED)

# One GoogleTest executable per unit folder, registered as one CTest test.
# GUI suites pass NEEDS_DISPLAY so they run under xvfb-run.
function(sonocraft_add_test target)
  cmake_parse_arguments(T "NEEDS_DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  sonocraft_set_warnings(${target})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(T_NEEDS_DISPLAY)
    add_test(NAME ${target} COMMAND xvfb-run -a $<TARGET_FILE:${target}>)
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
  set_tests_properties(${target} PROPERTIES TIMEOUT 600)
endfunction()
