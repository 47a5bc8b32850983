# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the files it is about to package (CPACK_PRE_BUILD_SCRIPTS), after
# package-strip.cmake. The installation makes folders with the umask of the build
# (rwx------ under umask 077, whatever CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS asks):
# every folder becomes rwxr-xr-x, every file rwxr-xr-x when its owner may run it and
# rw-r--r-- otherwise, as in any Debian package.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
foreach(entry IN LISTS entries)
  if(IS_SYMLINK "${entry}")
    continue()
  elseif(IS_DIRECTORY "${entry}")
    set(mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    execute_process(COMMAND test -x "${entry}" RESULT_VARIABLE not_executable)
    if(not_executable EQUAL 0)
      set(mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
      set(mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endif()
  file(CHMOD "${entry}" PERMISSIONS ${mode})
endforeach()
