# The JUCE modules, compiled once into one static library every target links.
find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SONOCRAFT_JUCE_SYSTEM REQUIRED IMPORTED_TARGET
  libcurl libpng libjpeg zlib freetype2 fontconfig alsa)

# Left as installed, the toolkit keeps an idle application awake: its timer
# thread wakes ten times a second and its message loop every two seconds
# (juce_events); each window's frame timer ticks at the display's rate, a text
# field keeps the desktop asking for the pointer ten times a second, the
# active window is looked for every 1.7 s, a button hidden by its own click
# keeps a timer waiting for a paint that never comes, and the tooltip window
# and the desktop look at a resting pointer eight and ten times a second
# (juce_gui_basics);
# under a window manager every menu and drop-down list closes as it opens; and
# the Menu key reaches no window. The
# two modules are built from copies in the build tree with our patches
# applied, in order (cmake/<module>-<what>.patch; the README's build notes say
# how to port them). A patch a newer toolkit no longer fits is left out with a
# loud warning instead of stopping the build: the application works, and the
# tests of what that patch changes are skipped (SonocraftTesting.cmake). Each
# module's applied patches are listed in juce-patched/<module>.applied, the
# ones left out with the reason in juce-patched/<module>.left-out;
# SONOCRAFT_JUCE_PATCHES holds the applied ones of every module for the tests,
# SONOCRAFT_JUCE_PATCHES_LEFT_OUT "<patch>: <reason>" for the others.
set(SONOCRAFT_JUCE_PATCHES "" CACHE INTERNAL "our patches of the toolkit that the build applied")
set(SONOCRAFT_JUCE_PATCHES_LEFT_OUT "" CACHE INTERNAL "our patches of the toolkit that did not fit, with the reason")
# The toolkit release the patches were made against.
set(SONOCRAFT_JUCE_PATCHES_MADE_FOR 7.0.5)

# Why a patch did not fit, in a line without semicolons (it goes into a list),
# from what `patch` said.
function(sonocraft_patch_failure_reason out_var patch_output)
  string(REGEX MATCHALL "Hunk #[0-9]+ FAILED at [0-9]+" hunks "${patch_output}")
  string(REGEX MATCHALL "can't find file to patch[^\n]*" missing "${patch_output}")
  list(LENGTH hunks failed_hunks)
  if(NOT SONOCRAFT_PATCH)
    set(what "there is no 'patch' program (scripts/install-deps.sh installs it)")
  elseif(missing)
    set(what "a file it changes is not in the installed module")
  elseif(failed_hunks GREATER 0)
    set(what "the installed sources differ where it changes them (${failed_hunks} of its changes failed)")
  else()
    set(what "'patch' refused it")
  endif()
  if(NOT SONOCRAFT_PATCH)
    set(version "")
  elseif(JUCE_VERSION VERSION_EQUAL SONOCRAFT_JUCE_PATCHES_MADE_FOR)
    set(version ", and it was made for JUCE ${SONOCRAFT_JUCE_PATCHES_MADE_FOR}, the version installed: the installed files or the patch changed since")
  else()
    set(version ": it was made for JUCE ${SONOCRAFT_JUCE_PATCHES_MADE_FOR}, and JUCE ${JUCE_VERSION} is installed")
  endif()
  set(${out_var} "${what}${version}" PARENT_SCOPE)
endfunction()

function(sonocraft_patch_juce_module module)
  get_target_property(modules_dir ${module} INTERFACE_JUCE_MODULE_PATH)
  set(installed "${modules_dir}/${module}")
  set(copy "${CMAKE_BINARY_DIR}/juce-patched/${module}")
  set(stamp_file "${copy}.stamp")
  set(applied_file "${copy}.applied")
  set(left_out_file "${copy}.left-out")
  set(staging "${copy}.staging")
  set(patched_files "")
  # This script's own text too: it decides what is applied and what the warning says.
  file(SHA256 "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" stamp)
  foreach(patch_file IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}")
    file(STRINGS "${patch_file}" files REGEX "^\\+\\+\\+ b/")
    list(TRANSFORM files REPLACE "^\\+\\+\\+ b/" "")
    # diff may put the file's time after a tab.
    list(TRANSFORM files REPLACE "\t.*$" "")
    list(APPEND patched_files ${files})
    file(SHA256 "${patch_file}" patch_hash)
    string(APPEND stamp " ${patch_hash}")
  endforeach()
  list(REMOVE_DUPLICATES patched_files)
  foreach(file IN LISTS patched_files)
    if(EXISTS "${installed}/${file}")
      file(SHA256 "${installed}/${file}" file_hash)
      string(APPEND stamp " ${file_hash}")
    endif()
  endforeach()

  set(previous_stamp "")
  if(EXISTS "${stamp_file}")
    file(READ "${stamp_file}" previous_stamp)
  endif()
  if(NOT previous_stamp STREQUAL stamp OR NOT EXISTS "${copy}" OR NOT EXISTS "${applied_file}"
     OR NOT EXISTS "${left_out_file}")
    file(REMOVE_RECURSE "${copy}" "${stamp_file}" "${applied_file}" "${left_out_file}" "${staging}")
    file(COPY "${installed}" DESTINATION "${staging}")
    # The installed sources end their lines with CR LF; the patches are plain LF.
    foreach(file IN LISTS patched_files)
      if(EXISTS "${staging}/${module}/${file}")
        file(READ "${staging}/${module}/${file}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        file(WRITE "${staging}/${module}/${file}" "${text}")
      endif()
    endforeach()
    find_program(SONOCRAFT_PATCH patch)
    set(applied "")
    set(left_out "")
    foreach(patch_file IN LISTS ARGN)
      set(output "There is no 'patch' program (scripts/install-deps.sh installs it).")
      set(result 1)
      set(patch_command "${SONOCRAFT_PATCH}" -p1 --batch --forward --fuzz=0 --no-backup-if-mismatch -i "${patch_file}")
      if(SONOCRAFT_PATCH)
        # Tried first, so that a patch that does not fit leaves no part of itself behind.
        execute_process(COMMAND ${patch_command} --dry-run WORKING_DIRECTORY "${staging}/${module}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
      endif()
      if(result EQUAL 0)
        execute_process(COMMAND ${patch_command} WORKING_DIRECTORY "${staging}/${module}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
      endif()
      get_filename_component(patch_name "${patch_file}" NAME_WE)
      if(result EQUAL 0)
        list(APPEND applied "${patch_name}")
      else()
        sonocraft_patch_failure_reason(reason "${output}")
        list(APPEND left_out "${patch_name}: ${reason}")
        message(WARNING
          "\n"
          "***************************************************************************\n"
          "  JUCE's ${module} is built WITHOUT ${patch_file}:\n"
          "  it does not fit the installed ${installed}:\n"
          "  ${reason}.\n"
          "${output}\n"
          "  The application builds and runs without what the patch changes (its\n"
          "  head says what), and the tests of it are skipped: the test run names\n"
          "  them at its end. Port the patch to this version as the README's build\n"
          "  notes say.\n"
          "***************************************************************************")
      endif()
    endforeach()
    file(RENAME "${staging}/${module}" "${copy}")
    file(REMOVE_RECURSE "${staging}")
    file(WRITE "${applied_file}" "${applied}")
    file(WRITE "${left_out_file}" "${left_out}")
    file(WRITE "${stamp_file}" "${stamp}")
  endif()

  file(READ "${applied_file}" applied)
  file(READ "${left_out_file}" left_out)
  set(SONOCRAFT_JUCE_PATCHES ${SONOCRAFT_JUCE_PATCHES} ${applied} CACHE INTERNAL "our patches of the toolkit that the build applied")
  set(SONOCRAFT_JUCE_PATCHES_LEFT_OUT ${SONOCRAFT_JUCE_PATCHES_LEFT_OUT} ${left_out}
      CACHE INTERNAL "our patches of the toolkit that did not fit, with the reason")
  get_target_property(sources ${module} INTERFACE_SOURCES)
  string(REPLACE "${installed}/" "${copy}/" sources "${sources}")
  set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "${sources}")
endfunction()
sonocraft_patch_juce_module(juce_events "${CMAKE_CURRENT_LIST_DIR}/juce_events-idle.patch")
sonocraft_patch_juce_module(juce_gui_basics "${CMAKE_CURRENT_LIST_DIR}/juce_gui_basics-idle.patch"
                            "${CMAKE_CURRENT_LIST_DIR}/juce_gui_basics-menus.patch"
                            "${CMAKE_CURRENT_LIST_DIR}/juce_gui_basics-menukey.patch")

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
