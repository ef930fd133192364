# Files that hold one system's side of an interface end in _posix.cpp or _windows.cpp;
# tarvolin_platform_sources(list) drops the other system's files from a list of sources.
function(tarvolin_platform_sources sources_var)
  if(WIN32)
    list(FILTER ${sources_var} EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER ${sources_var} EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${sources_var} ${${sources_var}} PARENT_SCOPE)
endfunction()
