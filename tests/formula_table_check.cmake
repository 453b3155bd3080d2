# Writes the formula table afresh from the Python model and compares it with the one in the sources.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "formula_bits.py failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${TABLE} is not what the model writes now: run tests/oracle/formula_bits.py")
endif()
