# What `cmake --install` puts where, in the GNU directory layout: the two
# programs, their manual pages, the font file reader (header, static library
# and pkg-config file) and the README and licence in the doc folder.
include(GNUInstallDirs)

# Installed folders are readable by all, whatever the umask of who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS glyphkiln gkf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/glyphkiln.1 man/gkf.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The reader goes out as a static library named as its pkg-config file says,
# so that a program using it needs nothing of glyphkiln at run time. It is
# position-independent so that it may also be linked into a shared library.
set_target_properties(glyphkiln_fontfile_reader PROPERTIES
  OUTPUT_NAME glyphkiln-reader POSITION_INDEPENDENT_CODE ON)
install(TARGETS glyphkiln_fontfile_reader ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# Its one header includes nothing of this project, so it stands alone there.
install(FILES fontfile/font_file_reader.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/glyphkiln)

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
