# What `cmake --install` puts where, in the GNU directory layout: the two
# programs, their manual pages and that of the .gkf file, their shell completions, the font file reader
# (header, static library, pkg-config file and CMake package) and the README
# and licence in the doc folder.
include(CMakePackageConfigHelpers)

# Installed folders are readable by all, whatever the umask of who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The reader goes out as a static library, so that a program using it needs
# nothing of glyphkiln at run time. Its one header includes nothing of this
# project, so it stands alone in include/glyphkiln/.
install(TARGETS glyphkiln gkf glyphkiln_fontfile_reader EXPORT glyphkiln-targets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES fontfile/font_file_reader.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/glyphkiln)
install(FILES man/glyphkiln.1 man/gkf.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/gkf.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
# Named after the commands, as bash-completion loads them on first use.
install(FILES completion/glyphkiln.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME glyphkiln)
install(FILES completion/gkf.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME gkf)

# The CMake package: glyphkiln::reader, glyphkiln::glyphkiln, glyphkiln::gkf
# and glyphkiln_add_font, for find_package(glyphkiln). Every path in it is
# relative to the folder it is found in, so the installed tree may be moved.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/glyphkiln)
install(EXPORT glyphkiln-targets NAMESPACE glyphkiln:: DESTINATION ${package_dir})
configure_package_config_file(cmake/glyphkiln-config.cmake.in
  ${PROJECT_BINARY_DIR}/glyphkiln-config.cmake
  INSTALL_DESTINATION ${package_dir} NO_SET_AND_CHECK_MACRO)
# 0.x releases keep to one format and one function signature; a 1.0 would not
# be taken for them.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/glyphkiln-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/glyphkiln-config.cmake
              ${PROJECT_BINARY_DIR}/glyphkiln-config-version.cmake
              cmake/glyphkiln-add-font.cmake
        DESTINATION ${package_dir})

# The pkg-config file is written when installing, not when configuring: only
# then is the prefix known (`cmake --install --prefix` and CPack change it).
# Its folders are given relative to ${prefix}, as is usual, unless absolute.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(reader_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(reader_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(reader_pc_template ${CMAKE_CURRENT_LIST_DIR}/glyphkiln-reader.pc.in)
set(reader_pc ${PROJECT_BINARY_DIR}/glyphkiln-reader.pc)
# Bracket arguments keep ${prefix} as it is in the file.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(libdir [=[${reader_pc_LIBDIR}]=])
  set(includedir [=[${reader_pc_INCLUDEDIR}]=])
  set(version \"${PROJECT_VERSION}\")
  configure_file(\"${reader_pc_template}\" \"${reader_pc}\" @ONLY)
")
install(FILES ${reader_pc} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
