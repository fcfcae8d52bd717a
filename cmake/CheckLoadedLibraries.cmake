# Fails when a run of the program loads a shared library of the list (sonames' beginnings, ";"-separated),
# read from the dynamic loader's own report (LD_DEBUG=libs), libraries opened at run time included:
#   cmake -DPROGRAM=<file> -DARGS=<arguments, ";"-separated> -DFORBIDDEN=<libcurl.so;...> [-DEXPECTED=<soname>]
#         [-DWHAT=<what the forbidden libraries are, for the failure>] -P CheckLoadedLibraries.cmake
# EXPECTED names a library the run must be seen to load (the program's own SDL), so that the check is seen
# to read the report. Leak checking is off for the run: its libraries are what is checked.
foreach(required PROGRAM FORBIDDEN)
  if("${${required}}" STREQUAL "")
    message(FATAL_ERROR "CheckLoadedLibraries.cmake needs -D${required}=...")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ASAN_OPTIONS=detect_leaks=0 ${PROGRAM} ${ARGS}
                OUTPUT_QUIET ERROR_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()
# The loader names each library it looks for ("find library=<soname>") and each file it tries
# ("trying file=<path>").
if(NOT "${EXPECTED}" STREQUAL "" AND NOT report MATCHES "library=${EXPECTED}")
  message(FATAL_ERROR "The loader's report of ${PROGRAM} names no ${EXPECTED}: it was not read")
endif()
set(loaded "")
foreach(library IN LISTS FORBIDDEN)
  string(REPLACE "." "\\." pattern "${library}")
  if(report MATCHES "(library|file)=([^ \t\n]*/)?(${pattern}[^ \t\n]*)")
    list(APPEND loaded "${CMAKE_MATCH_3}")
  endif()
endforeach()
if(loaded)
  if("${WHAT}" STREQUAL "")
    set(WHAT "libraries that only a feature in use needs")
  endif()
  message(FATAL_ERROR "${PROGRAM} loaded ${WHAT}: ${loaded}")
endif()
