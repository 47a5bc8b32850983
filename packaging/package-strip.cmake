# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the files it is about to package (CPACK_PRE_BUILD_SCRIPTS): the program
# and its modules are stripped as Debian strips its own (dh_strip), without the
# compiler's notes.
foreach(binary IN LISTS CPACK_BELTSIZER_BINARIES)
  set(file "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${binary}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "nothing to strip at ${file}")
  endif()
  execute_process(COMMAND "${CPACK_BELTSIZER_STRIP}" --remove-section=.comment --remove-section=.note
                          --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
