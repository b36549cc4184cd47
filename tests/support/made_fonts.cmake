# Fonts the tests and fuzzers cut from the installed DejaVu fonts at build
# time with Debian's python3-fonttools; none is kept in the repository.
include_guard(GLOBAL)

find_program(GLYPHKILN_FONTTOOLS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH
  DOC "Debian's python3, with python3-fonttools, for the fonts the tests and fuzzers make")

# glyphkiln_made_fonts(<target> <script> <folder> <comment>)
# Adds <target>, which runs `python3 <script> FONT_DIR <folder>` (the script
# in the current source folder, FONT_DIR the test fonts' folder) once, and
# again whenever the script changes.
function(glyphkiln_made_fonts target script folder comment)
  add_custom_command(OUTPUT ${folder}/made
    COMMAND ${GLYPHKILN_FONTTOOLS_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
            ${GLYPHKILN_TEST_FONT_DIR} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}/made
    DEPENDS ${script}
    COMMENT ${comment})
  add_custom_target(${target} DEPENDS ${folder}/made)
endfunction()
