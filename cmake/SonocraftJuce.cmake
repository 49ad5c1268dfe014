# The JUCE modules, compiled once into one static library every target links.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SONOCRAFT_JUCE_SYSTEM REQUIRED IMPORTED_TARGET
  libcurl libpng libjpeg zlib freetype2 fontconfig alsa)

add_library(sonocraft_juce STATIC)
target_link_libraries(sonocraft_juce
  PRIVATE
    juce::juce_core juce::juce_events juce::juce_data_structures
    juce::juce_graphics juce::juce_gui_basics
    juce::juce_audio_basics juce::juce_audio_devices juce::juce_audio_formats
    juce::juce_cryptography
  PUBLIC
    PkgConfig::SONOCRAFT_JUCE_SYSTEM)
target_compile_definitions(sonocraft_juce PUBLIC
  JUCE_STANDALONE_APPLICATION=1
  JUCE_USE_CURL=1
  JUCE_WEB_BROWSER=0
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_MODAL_LOOPS_PERMITTED=1
  # WAV is all we read and write; Debian's JUCE would want system FLAC and Vorbis otherwise.
  JUCE_USE_FLAC=0
  JUCE_USE_OGGVORBIS=0)
foreach(module juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
               juce_audio_basics juce_audio_devices juce_audio_formats juce_cryptography)
  target_include_directories(sonocraft_juce SYSTEM PUBLIC
    $<TARGET_PROPERTY:juce::${module},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()

sonocraft_third_party_sanitizers(sonocraft_juce)

# The sanitizer run of the application lets null-pointer-argument reports inside
# JUCE go on, so that its suppressions file can name the known ones; every other
# check, and all of our own code, still stops at the first report.
option(SONOCRAFT_JUCE_RECOVERABLE_NONNULL "Sanitizer builds: JUCE's null-argument reports do not abort" OFF)
if(SONOCRAFT_BUILD_FUZZERS AND SONOCRAFT_JUCE_RECOVERABLE_NONNULL)
  target_compile_options(sonocraft_juce PRIVATE -fsanitize-recover=nonnull-attribute)
endif()
