# The Debian package, built by `cpack` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr (for the multiarch library folder): one package
# holding the two programs, their manual pages and completion, and the
# reader's header, static library, pkg-config file and CMake package. scripts/check-package.sh builds and
# checks it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphkiln)
set(CPACK_PACKAGE_VENDOR "the glyphkiln developers")
# As in the changelog's entries (packaging/changelog).
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "glyphkiln developers <glyphkiln@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert TrueType fonts into bitmap fonts")
set(CPACK_PACKAGE_DESCRIPTION
"glyphkiln renders the printable characters of a TrueType font into one
greyscale texture, a grid of 16 cells a row, and writes a compact .gkf font
file beside the font: the font's metrics, the width of every character and
the texture's grey levels, run-length encoded. A real-time text renderer draws
the font from that file alone. It can also save the texture as a BMP image.

gkf checks, inspects and renders .gkf files, and exports them as BMFont
descriptors with their page images.

For programs that read .gkf files, the package also holds the static library
glyphkiln-reader, its header, its pkg-config file and a CMake package whose
glyphkiln_add_font converts fonts while a project builds; and bash completion
for both programs.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Debian revision of this packaging, as the changelog's first entry has it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Runtime dependencies from the libraries the programs link (SDL 1.2,
# SDL_ttf 2.0, libpng, pugixml and the C++ runtime), through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# For cmake/debian-package-files.cmake, which CPack runs on the staged files
# from CMake 3.19 on; an older CPack would pack them as installed.
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(WARNING "CPack before 3.19 builds a Debian package without Debian's file conventions")
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-package-files.cmake)
set(CPACK_GLYPHKILN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_GLYPHKILN_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_GLYPHKILN_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(CPACK_GLYPHKILN_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_GLYPHKILN_DOCDIR ${CMAKE_INSTALL_DOCDIR})

include(CPack)
