# glyphkiln_add_font: converting a font while building, for projects that use
# glyphkiln through find_package(glyphkiln) or add_subdirectory. Needs the
# targets glyphkiln::glyphkiln (and, for BMFONT, glyphkiln::gkf).
#
#   glyphkiln_add_font(<name>
#       FONT <path> POINT_SIZE <n> TEXTURE_SIZE <n>
#       [EXT_CHARSET] [BOLD] [ITALIC] [UNDERLINE] [SOLID] [BMP] [GRID]
#       [BMFONT [BMFONT_FORMAT text|xml|binary|json] [KERNING]]
#       [OUTPUT_DIRECTORY <dir>])
#
# Adds the target <name>, built by default, that converts FONT into
# <dir>/<name>.gkf; with BMP also <dir>/<name>.bmp (GRID draws the cell grid
# into it), with BMFONT also a BMFont descriptor and its page <dir>/<name>.png
# through `gkf export`: <dir>/<name>.fnt in the variant BMFONT_FORMAT names
# (text by default, xml or binary), or <dir>/<name>.json for json; with
# KERNING the descriptor also holds FONT's kerning pairs (`gkf export
# --kerning`). The other switches are glyphkiln's: -ext-charset, -b, -i, -u,
# -solid, -bmp, -grid. A relative FONT is taken from the current source folder,
# a relative OUTPUT_DIRECTORY from the current build folder, which is also
# the default.
#
# The target's properties GLYPHKILN_GKF, GLYPHKILN_BMP and GLYPHKILN_FNT (the
# descriptor, .fnt or .json) hold the absolute paths of the outputs asked
# for; $<TARGET_PROPERTY:<name>,GLYPHKILN_GKF> hands one to a program.
#
# A conversion runs again only when the font or the program changed (an
# export only when the .gkf file, gkf or, with KERNING, the font did). A wrong
# argument stops the configuration with a message naming this function and
# the argument; a conversion that fails stops the build, after glyphkiln's
# own message. Outputs take the target's name, so one font converts at
# several sizes without clashing, and nothing is written beside the font.
#
# find_package(glyphkiln) finds an installed glyphkiln (under /usr, /usr/local
# or through CMAKE_PREFIX_PATH) and gives this function with the targets
# glyphkiln::reader (the static reader, <glyphkiln/font_file_reader.h>),
# glyphkiln::glyphkiln and glyphkiln::gkf. A project holding glyphkiln's
# source gets the same from add_subdirectory, or from FetchContent:
#
#   include(FetchContent)
#   FetchContent_Declare(glyphkiln GIT_REPOSITORY <repository> GIT_TAG <commit or tag>)
#   FetchContent_MakeAvailable(glyphkiln)

# The function keeps the policies in force here wherever it is called from;
# its build commands need CMake 3.17.
cmake_policy(VERSION 3.17...3.25)

function(glyphkiln_add_font name)
  # The limits glyphkiln checks on its command line (cli/command_line.cpp and
  # fontfile/texture_size.h), checked here at configure time rather than at
  # the first build.
  set(point_size_max 150)
  set(texture_sizes 128 256 512 1024 2048)

  set(switches EXT_CHARSET BOLD ITALIC UNDERLINE SOLID BMP GRID BMFONT KERNING)
  set(values FONT POINT_SIZE TEXTURE_SIZE OUTPUT_DIRECTORY BMFONT_FORMAT)
  # The variants `gkf export --format` writes.
  set(bmfont_formats text xml binary json)
  cmake_parse_arguments(PARSE_ARGV 1 arg "${switches}" "${values}" "")
  set(where "glyphkiln_add_font(${name})")

  # The name becomes a target and the outputs' file name: no folders in it.
  if(NOT name MATCHES "^[A-Za-z0-9_.+-]+$")
    message(FATAL_ERROR "${where}: the name may hold only letters, digits and _ . + -")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    list(GET arg_UNPARSED_ARGUMENTS 0 unknown)
    message(FATAL_ERROR "${where}: unknown argument \"${unknown}\"; the keywords are "
            "FONT, POINT_SIZE, TEXTURE_SIZE, OUTPUT_DIRECTORY, EXT_CHARSET, BOLD, ITALIC, "
            "UNDERLINE, SOLID, BMP, GRID, BMFONT, BMFONT_FORMAT and KERNING")
  endif()
  if(arg_KEYWORDS_MISSING_VALUES)
    list(GET arg_KEYWORDS_MISSING_VALUES 0 keyword)
    message(FATAL_ERROR "${where}: ${keyword} is given without a value")
  endif()
  foreach(required FONT POINT_SIZE TEXTURE_SIZE)
    if(NOT DEFINED arg_${required})
      message(FATAL_ERROR "${where}: ${required} is missing")
    endif()
  endforeach()
  if(NOT arg_POINT_SIZE MATCHES "^[0-9]+$" OR arg_POINT_SIZE LESS 1
     OR arg_POINT_SIZE GREATER point_size_max)
    message(FATAL_ERROR "${where}: POINT_SIZE \"${arg_POINT_SIZE}\" is not a whole number "
            "from 1 to ${point_size_max}")
  endif()
  if(NOT arg_TEXTURE_SIZE IN_LIST texture_sizes)
    list(JOIN texture_sizes ", " sizes)
    message(FATAL_ERROR "${where}: TEXTURE_SIZE \"${arg_TEXTURE_SIZE}\" is not one of ${sizes}")
  endif()
  if(DEFINED arg_BMFONT_FORMAT)
    if(NOT arg_BMFONT)
      message(FATAL_ERROR "${where}: BMFONT_FORMAT is given without BMFONT")
    endif()
    if(NOT arg_BMFONT_FORMAT IN_LIST bmfont_formats)
      list(JOIN bmfont_formats ", " formats)
      message(FATAL_ERROR "${where}: BMFONT_FORMAT \"${arg_BMFONT_FORMAT}\" is not one of ${formats}")
    endif()
    set(bmfont_format "${arg_BMFONT_FORMAT}")
  else()
    set(bmfont_format text)
  endif()
  if(arg_KERNING AND NOT arg_BMFONT)
    message(FATAL_ERROR "${where}: KERNING is given without BMFONT; the kerning pairs go into "
            "the BMFont descriptor")
  endif()
  if(NOT TARGET glyphkiln::glyphkiln OR (arg_BMFONT AND NOT TARGET glyphkiln::gkf))
    message(FATAL_ERROR "${where}: glyphkiln's programs are not known here; call "
            "find_package(glyphkiln) or add_subdirectory on glyphkiln in this folder or above")
  endif()

  get_filename_component(font "${arg_FONT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_source_file_property(font_is_generated "${font}" GENERATED)
  if(NOT EXISTS "${font}" AND NOT font_is_generated)
    message(FATAL_ERROR "${where}: FONT ${font} does not exist")
  endif()
  if(IS_DIRECTORY "${font}")
    message(FATAL_ERROR "${where}: FONT ${font} is a folder")
  endif()
  if(DEFINED arg_OUTPUT_DIRECTORY)
    get_filename_component(output_dir "${arg_OUTPUT_DIRECTORY}" ABSOLUTE
                           BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  else()
    set(output_dir "${CMAKE_CURRENT_BINARY_DIR}")
  endif()

  # glyphkiln writes beside its font and names its outputs after it. So it is
  # given a link named <name> in a folder of this target's own, and its
  # outputs are then moved (copied, as the output folder may be on another
  # file system) where they were asked for: they get the target's name, two
  # targets never share them, and nothing is written beside the font itself.
  # The link keeps the font's extension, and always has one, so that
  # glyphkiln's output name ends where the name does; never .gkf or .bmp, so
  # that glyphkiln never writes over the link.
  set(stage "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/glyphkiln_add_font/${name}")
  get_filename_component(extension "${font}" LAST_EXT)
  if(extension STREQUAL "" OR extension STREQUAL ".gkf" OR extension STREQUAL ".bmp"
     OR extension MATCHES ";")
    set(extension ".ttf")
  endif()
  set(staged_font "${stage}/${name}${extension}")

  set(flags)
  foreach(pair EXT_CHARSET:-ext-charset BOLD:-b ITALIC:-i UNDERLINE:-u SOLID:-solid
               BMP:-bmp GRID:-grid)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 keyword)
    list(GET pair 1 flag)
    if(arg_${keyword})
      list(APPEND flags ${flag})
    endif()
  endforeach()

  set(gkf "${output_dir}/${name}.gkf")
  set(staged_outputs "${stage}/${name}.gkf")
  set(outputs "${gkf}")
  if(arg_BMP)
    set(bmp "${output_dir}/${name}.bmp")
    list(APPEND staged_outputs "${stage}/${name}.bmp")
    list(APPEND outputs "${bmp}")
  endif()
  if(font IN_LIST outputs)
    message(FATAL_ERROR "${where}: FONT ${font} is also where the conversion would write")
  endif()

  # A font path may hold ";", which the command's and DEPENDS's lists would
  # split it at: the command gets it as $<SEMICOLON>. Make cannot name such
  # a path as a prerequisite at all, so the build then depends on the staged
  # link, made now, through which make and Ninja see the font's own time.
  string(REPLACE ";" "$<SEMICOLON>" font_argument "${font}")
  set(font_dependency "${font}")
  if(font MATCHES ";")
    if(font_is_generated)
      message(FATAL_ERROR "${where}: FONT ${font} is made by the build and holds \";\", "
              "which no build rule can depend on")
    endif()
    file(MAKE_DIRECTORY "${stage}")
    file(CREATE_LINK "${font}" "${staged_font}" SYMBOLIC)
    set(font_dependency "${staged_font}")
  endif()

  get_filename_component(font_name "${font}" NAME)
  add_custom_command(OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${stage}" "${output_dir}"
    COMMAND "${CMAKE_COMMAND}" -E create_symlink "${font_argument}" "${staged_font}"
    COMMAND glyphkiln::glyphkiln "${staged_font}" ${arg_POINT_SIZE} ${arg_TEXTURE_SIZE} ${flags}
    COMMAND "${CMAKE_COMMAND}" -E copy ${staged_outputs} "${output_dir}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f ${staged_outputs}
    DEPENDS "${font_dependency}" glyphkiln::glyphkiln
    COMMENT "glyphkiln: converting ${font_name} at ${arg_POINT_SIZE} points into ${name}.gkf"
    VERBATIM)
  set(all_outputs ${outputs})

  if(arg_BMFONT)
    if(bmfont_format STREQUAL "json")
      set(fnt "${output_dir}/${name}.json")
    else()
      set(fnt "${output_dir}/${name}.fnt")
    endif()
    set(page "${output_dir}/${name}.png")
    get_filename_component(fnt_name "${fnt}" NAME)
    # The kerning is read from the font itself, which gkf checks is the
    # file's: so the export depends on it too.
    set(kerning_arguments)
    set(kerning_dependency)
    set(kerned "")
    if(arg_KERNING)
      set(kerning_arguments --kerning "${font_argument}")
      set(kerning_dependency "${font_dependency}")
      set(kerned ", kerned")
    endif()
    add_custom_command(OUTPUT "${fnt}" "${page}"
      COMMAND glyphkiln::gkf export --format ${bmfont_format} ${kerning_arguments} "${gkf}" "${fnt}"
      DEPENDS "${gkf}" ${kerning_dependency} glyphkiln::gkf
      COMMENT "gkf: exporting ${name}.gkf as ${fnt_name} (${bmfont_format}${kerned}) and ${name}.png"
      VERBATIM)
    list(APPEND all_outputs "${fnt}" "${page}")
  endif()

  add_custom_target(${name} ALL DEPENDS ${all_outputs})
  set_target_properties(${name} PROPERTIES GLYPHKILN_GKF "${gkf}")
  if(arg_BMP)
    set_target_properties(${name} PROPERTIES GLYPHKILN_BMP "${bmp}")
  endif()
  if(arg_BMFONT)
    set_target_properties(${name} PROPERTIES GLYPHKILN_FNT "${fnt}")
  endif()
endfunction()
