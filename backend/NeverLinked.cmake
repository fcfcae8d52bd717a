# Fails when the program (-DPROGRAM=<file>) holds a symbol of the local back end or of net_testing's
# loopback servers.
find_program(NM nm REQUIRED)
find_program(GREP grep REQUIRED)
execute_process(COMMAND ${NM} -C ${PROGRAM}
                COMMAND ${GREP} -E -m 5 "Tovak::(Backend|Net::Testing)::"
                OUTPUT_VARIABLE found RESULTS_VARIABLE results)
list(GET results 0 nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}")
endif()
if(NOT found STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} holds symbols of the back end or the loopback servers, among them:\n${found}")
endif()
message(STATUS "${PROGRAM} holds no symbol of the back end or the loopback servers")
