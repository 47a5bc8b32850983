# SPDX-License-Identifier: GPL-3.0-or-later
# beltsizer_check_changelog(<file>): the newest entry of the Debian changelog must be this
# project's version (PROJECT_VERSION), released on its date (BELTSIZER_RELEASE_DATE,
# YYYY-MM-DD); the configuration stops otherwise.
function(beltsizer_check_changelog file)
  file(STRINGS ${file} lines)
  list(GET lines 0 head)
  if(NOT head MATCHES "^beltsizer \\(([^)]+)\\) ")
    message(FATAL_ERROR "${file}: the first line is not a changelog entry: ${head}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the newest entry is ${CMAKE_MATCH_1}, the project is "
                        "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
  endif()
  list(FILTER lines INCLUDE REGEX "^ -- ")
  list(GET lines 0 trailer)
  if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${file}: no date in the newest entry's trailer: ${trailer}")
  endif()
  set(year ${CMAKE_MATCH_3})
  math(EXPR day "${CMAKE_MATCH_1}")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${BELTSIZER_RELEASE_DATE}")
  if(NOT "${year}-${month}-${day}" STREQUAL "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
    message(FATAL_ERROR "${file}: the newest entry is dated ${year}-${month}-${day}, the "
                        "release ${BELTSIZER_RELEASE_DATE}")
  endif()
endfunction()
