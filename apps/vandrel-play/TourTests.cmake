# Run by CTest before the tests (the play program's TEST_INCLUDE_FILES): a test for each group of the tour's
# stops, as the built program lists them, for the tour and for the tour with the back end's faults. Each group
# stays within five minutes under the sanitizers; its test may take no more. Given: program, screenshots (the
# pictures' folder) and groups_file (the list kept while the program is unchanged).
if(NOT EXISTS "${program}")
  add_test(vandrel_play.tour_NOT_BUILT "${program}")
  return()
endif()
if(NOT EXISTS "${groups_file}" OR "${program}" IS_NEWER_THAN "${groups_file}")
  execute_process(COMMAND "${program}" --tour-groups OUTPUT_VARIABLE listed RESULT_VARIABLE code
                  ERROR_VARIABLE listing_error)
  if(NOT code EQUAL 0)
    add_test(vandrel_play.tour_groups_NOT_LISTED "${program}" --tour-groups)
    return()
  endif()
  file(WRITE "${groups_file}" "${listed}")
endif()
file(STRINGS "${groups_file}" groups)
foreach(group IN LISTS groups)
  string(REGEX MATCH "^[^,]+" first "${group}")
  add_test(vandrel_play.tour.${first} "${program}" --tour "${screenshots}/tour" --stops "${group}")
  add_test(vandrel_play.tour_faults.${first} "${program}" --faults --tour "${screenshots}/tour-faults" --stops
           "${group}")
  # Long tests first, so that they run beside the rest.
  set_tests_properties(vandrel_play.tour.${first} vandrel_play.tour_faults.${first} PROPERTIES TIMEOUT 300 LABELS
                       vandrel_play COST 1000)
endforeach()
