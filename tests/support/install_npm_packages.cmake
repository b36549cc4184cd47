# Installs a test folder's npm packages, pinned by its package-lock.json, into
# a folder of the build tree with `npm ci`. Skipped when that folder already
# holds an install from the same lock file, so only a changed lock file (or a
# failed earlier install) costs a download. CTest runs it before the tests
# that use the packages, as the setup of their fixture (the export's client
# tests in tests/CMakeLists.txt, the engine tests in
# tests/gkf/export/engines/CMakeLists.txt).
#
#   cmake -DNPM=<npm> -DSOURCE_DIR=<folder of package.json> -DINSTALL_DIR=<folder> -P install_npm_packages.cmake

foreach(variable NPM SOURCE_DIR INSTALL_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "install_npm_packages.cmake needs -D${variable}=...")
  endif()
endforeach()

# A copy of the lock file the packages in INSTALL_DIR were installed from,
# written only once `npm ci` has succeeded.
set(installed_lock "${INSTALL_DIR}/installed-from-package-lock.json")

file(SHA256 "${SOURCE_DIR}/package-lock.json" wanted)
if(EXISTS "${installed_lock}" AND IS_DIRECTORY "${INSTALL_DIR}/node_modules")
  file(SHA256 "${installed_lock}" installed)
  if(installed STREQUAL wanted)
    message(STATUS "npm packages already installed from this package-lock.json")
    return()
  endif()
endif()

file(REMOVE "${installed_lock}")
file(MAKE_DIRECTORY "${INSTALL_DIR}")
file(COPY "${SOURCE_DIR}/package.json" "${SOURCE_DIR}/package-lock.json"
     DESTINATION "${INSTALL_DIR}")
execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY "${INSTALL_DIR}" RESULT_VARIABLE npm_status)
if(NOT npm_status EQUAL 0)
  message(FATAL_ERROR "npm ci failed in ${INSTALL_DIR} (${npm_status}): the tests that use its packages cannot run")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${SOURCE_DIR}/package-lock.json" "${installed_lock}")
message(STATUS "npm packages installed in ${INSTALL_DIR}")
