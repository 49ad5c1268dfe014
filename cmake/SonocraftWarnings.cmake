# Warnings every target of ours is built with. Third-party code (JUCE, SQLite)
# is compiled without them.
function(sonocraft_set_warnings target)
  # A write's answer (a StoreOutcome, a SaveOutcome) dropped on the floor is
  # a refusal the user never hears of: an error, not a warning.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror=unused-result)
  # A batch's file includes our files, and GCC then warns of every test
  # fixture in an anonymous namespace as it would in a shared header.
  if(SONOCRAFT_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Declares one of our libraries: warnings on and the src/ tree as include root,
# so headers are included as "framework/serializer/SerializerBinary.h".
function(sonocraft_add_library target)
  add_library(${target} STATIC ${ARGN})
  sonocraft_set_warnings(${target})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# Adds each listed folder that has been started (holds a CMakeLists.txt).
function(sonocraft_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
