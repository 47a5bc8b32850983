# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on each package it made (CPACK_POST_BUILD_SCRIPTS). CPack's Debian archive
# gives its three members the modes of the files it wrote them from, which follow the
# umask of the build (rw------- under umask 077): the archive is made again, members in
# the same order, in ar's deterministic mode (modes rw-r--r--, owner 0, time 0), so that
# any umask gives the same bytes.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(work "${package}.members")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND "${CPACK_BELTSIZER_AR}" t "${package}" OUTPUT_VARIABLE members
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" members "${members}")
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND "${CPACK_BELTSIZER_AR}" x "${package}" WORKING_DIRECTORY "${work}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  execute_process(COMMAND "${CPACK_BELTSIZER_AR}" qcDS "${package}" ${members}
                  WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}")
endforeach()
