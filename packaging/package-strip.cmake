# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the files it is about to package (CPACK_PRE_BUILD_SCRIPTS): the program
# is stripped as Debian strips its own (dh_strip), without the compiler's notes.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BELTSIZER_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "no program to strip at ${program}")
endif()
execute_process(COMMAND "${CPACK_BELTSIZER_STRIP}" --remove-section=.comment --remove-section=.note
                        --strip-unneeded "${program}" COMMAND_ERROR_IS_FATAL ANY)
