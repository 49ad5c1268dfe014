# The JUCE modules, compiled once into one static library every target links.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SONOCRAFT_JUCE_SYSTEM REQUIRED IMPORTED_TARGET
  libcurl libpng libjpeg zlib freetype2 fontconfig alsa)

# juce_gui_basics is built from a copy in the build tree with our patches
# applied, in order. Left as installed, each window's frame timer ticks at the
# display's rate for as long as the window exists, waking an idle application
# about a hundred times a second, and a button hidden by its own click keeps a
# timer waiting for a paint that never comes (the idle patch lets both timers
# sleep when there is nothing to do); and under a window manager every menu and
# drop-down list closes as it opens (the menus patch).
function(sonocraft_patch_juce_gui_basics)
  get_target_property(modules_dir juce_gui_basics INTERFACE_JUCE_MODULE_PATH)
  set(installed "${modules_dir}/juce_gui_basics")
  set(copy_root "${CMAKE_BINARY_DIR}/juce-patched")
  set(copy "${copy_root}/juce_gui_basics")
  set(patched_files "")
  set(stamp "")
  foreach(patch_file IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}")
    file(STRINGS "${patch_file}" files REGEX "^\\+\\+\\+ b/")
    list(TRANSFORM files REPLACE "^\\+\\+\\+ b/" "")
    list(APPEND patched_files ${files})
    file(SHA256 "${patch_file}" patch_hash)
    string(APPEND stamp " ${patch_hash}")
  endforeach()
  list(REMOVE_DUPLICATES patched_files)
  foreach(file IN LISTS patched_files)
    file(SHA256 "${installed}/${file}" file_hash)
    string(APPEND stamp " ${file_hash}")
  endforeach()

  set(previous_stamp "")
  if(EXISTS "${copy_root}/stamp")
    file(READ "${copy_root}/stamp" previous_stamp)
  endif()
  if(NOT previous_stamp STREQUAL stamp OR NOT EXISTS "${copy}")
    find_program(SONOCRAFT_PATCH patch)
    if(NOT SONOCRAFT_PATCH)
      message(FATAL_ERROR "The 'patch' program is needed to build JUCE's juce_gui_basics (scripts/install-deps.sh installs it)")
    endif()
    set(staging "${copy_root}/staging")
    file(REMOVE_RECURSE "${copy_root}")
    file(COPY "${installed}" DESTINATION "${staging}")
    # The installed sources end their lines with CR LF; the patch is plain LF.
    foreach(file IN LISTS patched_files)
      file(READ "${staging}/juce_gui_basics/${file}" text)
      string(REPLACE "\r\n" "\n" text "${text}")
      file(WRITE "${staging}/juce_gui_basics/${file}" "${text}")
    endforeach()
    foreach(patch_file IN LISTS ARGN)
      execute_process(
        COMMAND "${SONOCRAFT_PATCH}" -p1 --batch --forward --fuzz=0 --no-backup-if-mismatch -i "${patch_file}"
        WORKING_DIRECTORY "${staging}/juce_gui_basics"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "The installed JUCE module ${installed} does not match ${patch_file}, "
                            "so it cannot be built patched (the patch is made for JUCE 7.0.5, found ${JUCE_VERSION}):\n${output}")
      endif()
    endforeach()
    file(RENAME "${staging}/juce_gui_basics" "${copy}")
    file(REMOVE_RECURSE "${staging}")
    file(WRITE "${copy_root}/stamp" "${stamp}")
  endif()

  get_target_property(sources juce_gui_basics INTERFACE_SOURCES)
  string(REPLACE "${installed}/" "${copy}/" sources "${sources}")
  set_target_properties(juce_gui_basics PROPERTIES INTERFACE_SOURCES "${sources}")
endfunction()
sonocraft_patch_juce_gui_basics("${CMAKE_CURRENT_LIST_DIR}/juce_gui_basics-idle.patch"
                                "${CMAKE_CURRENT_LIST_DIR}/juce_gui_basics-menus.patch")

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
