# The data the executable carries: pictures rendered from their SVG sources,
# fonts, and data files other subsystems produce (image archives, database
# pieces). All become one JUCE binary-data library, named by JUCE's rule
# ("editor-knob-dim-1.png" -> editorknobdim1_png, a second file of the same
# name gets the suffix 2).

find_program(SONOCRAFT_RSVG_CONVERT rsvg-convert)
if(NOT SONOCRAFT_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: run scripts/install-deps.sh (Debian librsvg2-bin)")
endif()

# Other subsystems register build products to embed here, before the
# resource library is declared: sonocraft_embed_files(<producing target> <files>...).
function(sonocraft_embed_files producer)
  set_property(GLOBAL APPEND PROPERTY SONOCRAFT_EMBEDDED_FILES ${ARGN})
  set_property(GLOBAL APPEND PROPERTY SONOCRAFT_EMBEDDED_PRODUCERS ${producer})
endfunction()

# Renders every SVG of a folder under resources/ (files sorted by name) to a
# PNG of the size the SVG declares, in rendered/<same folder> of the current
# build folder ("a.svg" to "a.png", "b.jpg.svg" to "b.jpg.png"); the PNG
# paths are appended to out_var.
function(sonocraft_render_svgs out_var folder)
  set(pictures ${${out_var}})
  file(GLOB svgs CONFIGURE_DEPENDS "${folder}/*.svg")
  list(SORT svgs)
  file(RELATIVE_PATH sub "${PROJECT_SOURCE_DIR}/resources" "${folder}")
  foreach(svg ${svgs})
    get_filename_component(stem "${svg}" NAME_WLE)
    set(png "${CMAKE_CURRENT_BINARY_DIR}/rendered/${sub}/${stem}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/rendered/${sub}"
      COMMAND ${SONOCRAFT_RSVG_CONVERT} -o "${png}" "${svg}"
      DEPENDS "${svg}"
      COMMENT "Rendering ${sub}/${stem}.svg"
      VERBATIM)
    list(APPEND pictures "${png}")
  endforeach()
  set(${out_var} ${pictures} PARENT_SCOPE)
endfunction()

# Renders the content pictures and packs them into the numbered image
# archives zip_img1.zip ... zip_img<count>.zip; their paths go to out_var.
function(sonocraft_pack_content_archives out_var folder count)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(pictures)
  sonocraft_render_svgs(pictures "${folder}")
  set(archives)
  foreach(number RANGE 1 ${count})
    list(APPEND archives "${CMAKE_CURRENT_BINARY_DIR}/archives/zip_img${number}.zip")
  endforeach()
  set(packer "${PROJECT_SOURCE_DIR}/resources/images/pack_content_archives.py")
  add_custom_command(OUTPUT ${archives}
    COMMAND Python3::Interpreter "${packer}" "${CMAKE_CURRENT_BINARY_DIR}/archives" ${count} ${pictures}
    DEPENDS "${packer}" ${pictures}
    COMMENT "Packing the content pictures into ${count} archives"
    VERBATIM)
  set(${out_var} ${archives} PARENT_SCOPE)
endfunction()

# Renders the SVGs of each folder (in the order given) and embeds the PNGs,
# the fonts and the registered files into the static library <target>.
function(sonocraft_add_embedded_resources target)
  cmake_parse_arguments(R "" "" "SVG_FOLDERS;FILES" ${ARGN})
  set(pictures)
  foreach(folder ${R_SVG_FOLDERS})
    sonocraft_render_svgs(pictures "${folder}")
  endforeach()

  get_property(extra GLOBAL PROPERTY SONOCRAFT_EMBEDDED_FILES)
  get_property(producers GLOBAL PROPERTY SONOCRAFT_EMBEDDED_PRODUCERS)
  set(inputs ${pictures} ${R_FILES} ${extra})

  # JUCE's binary-data tool, as juce_add_binary_data runs it, but with every
  # input as a dependency so a changed picture is embedded again.
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/binarydata_${target}")
  set(outputs "${folder}/BinaryData.h")
  list(LENGTH inputs count)
  foreach(index RANGE 1 ${count})
    list(APPEND outputs "${folder}/BinaryData${index}.cpp")
  endforeach()
  string(REPLACE ";" "\n" listing "${inputs}")
  file(WRITE "${folder}/inputs.txt.in" "${listing}\n")
  configure_file("${folder}/inputs.txt.in" "${folder}/inputs.txt" COPYONLY)
  add_custom_command(OUTPUT ${outputs}
    COMMAND juce::juceaide binarydata BinaryData BinaryData.h "${folder}" "${folder}/inputs.txt"
    DEPENDS "${folder}/inputs.txt" ${inputs}
    COMMENT "Embedding ${count} resources"
    VERBATIM)
  add_library(${target} STATIC ${outputs})
  target_include_directories(${target} PUBLIC "${folder}")
  if(producers)
    add_dependencies(${target} ${producers})
  endif()
endfunction()
