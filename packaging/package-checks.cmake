# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE).

if(CPACK_GENERATOR STREQUAL "DEB")
  # Without dpkg-shlibdeps CPack only notes it and leaves every shared library the
  # program links out of Depends: a package that installs and then cannot start.
  find_program(BELTSIZER_SHLIBDEPS dpkg-shlibdeps)
  if(NOT BELTSIZER_SHLIBDEPS OR NOT EXISTS "${BELTSIZER_SHLIBDEPS}")
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed to find the package's "
                        "library dependencies")
  endif()
endif()

# The archive's file times: those of the last commit, unless the caller chose a time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_BELTSIZER_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_BELTSIZER_SOURCE_DATE_EPOCH}")
endif()
