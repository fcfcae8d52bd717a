# Fails when the program (-DPROGRAM=<file>) holds a symbol of the local back end or of net_testing's
# loopback servers.
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]*Tovak::(Backend|Net::Testing)::[^\n]*" found "${symbols}")
list(LENGTH found count)
if(count GREATER 0)
  list(GET found 0 first)
  message(FATAL_ERROR "${PROGRAM} holds ${count} symbols of the back end or the loopback servers, first: ${first}")
endif()
message(STATUS "${PROGRAM} holds no symbol of the back end or the loopback servers")
