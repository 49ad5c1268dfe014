# The JUCE modules dominate a clean build; ccache makes rebuilds in fresh
# checkouts (CI, new build folders) cheap.
find_program(SONOCRAFT_CCACHE ccache)
if(SONOCRAFT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER "${SONOCRAFT_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${SONOCRAFT_CCACHE}")
endif()
