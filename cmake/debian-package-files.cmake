# Run by CPack on the staged files of the Debian package, before it packs
# them, to make them what Debian asks of a binary package (as its own
# packaging helpers would): stripped programs and library, compressed manual
# pages and long documents, the licence as the package's copyright file, the
# Debian changelog, and the package's lintian overrides. A plain
# `cmake --install` leaves the files as they are.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/${CPACK_GLYPHKILN_DOCDIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${status}")
  endif()
endfunction()

# Debug information and the compiler's notes have no place in the package;
# the static library keeps its symbols, and its archive no time stamps.
file(GLOB programs "${root}/${CPACK_GLYPHKILN_BINDIR}/*")
foreach(program IN LISTS programs)
  run(strip --remove-section=.comment --remove-section=.note --strip-unneeded "${program}")
endforeach()
file(GLOB libraries "${root}/${CPACK_GLYPHKILN_LIBDIR}/*.a")
foreach(library IN LISTS libraries)
  run(strip --strip-debug --remove-section=.comment --remove-section=.note
      --enable-deterministic-archives "${library}")
endforeach()

# gzip -9n: the strongest compression, without the name and time stamp that
# would make two builds of the same sources differ.
file(GLOB pages "${root}/${CPACK_GLYPHKILN_MANDIR}/man1/*.1" "${root}/${CPACK_GLYPHKILN_MANDIR}/man5/*.5")
foreach(page IN LISTS pages)
  run(gzip -9n "${page}")
endforeach()
# Documents beyond 4 kB are compressed; the copyright file never is.
file(SIZE "${doc}/README.md" readme_size)
if(readme_size GREATER 4096)
  run(gzip -9n "${doc}/README.md")
endif()
file(RENAME "${doc}/LICENSE" "${doc}/copyright")

configure_file("${CPACK_GLYPHKILN_PACKAGING_DIR}/changelog" "${doc}/changelog.Debian" COPYONLY)
run(gzip -9n "${doc}/changelog.Debian")

# Created here, so made readable by all whatever the umask.
set(overrides "${root}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(CHMOD "${root}/share/lintian" "${overrides}" DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file("${CPACK_GLYPHKILN_PACKAGING_DIR}/lintian-overrides"
               "${overrides}/${CPACK_PACKAGE_NAME}" COPYONLY)
