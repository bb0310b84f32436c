# The one way the build's scripts write a file they make: whole (a temporary name in the same
# folder, then a rename), and only when its content changed, so that what depends on it is made
# again only then. Include it and call qv_write_changed(<path> <content>).
function(qv_write_changed path content)
  if(EXISTS ${path})
    file(READ ${path} before)
    if(before STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path}.new "${content}")
  file(RENAME ${path}.new ${path})
endfunction()
