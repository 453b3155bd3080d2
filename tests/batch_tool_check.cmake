# Runs gearcalc-batch as a process: --help, --version, a good line and a refused one.
execute_process(COMMAND ${BATCH} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "Form5")
  message(FATAL_ERROR "--help failed (${status}): ${help}")
endif()

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/batch_in.jsonl
  "{\"sheet\": \"Form5\", \"boxes\": {\"Text1\": \"60\", \"Text2\": \"2\", \"Text3\": \"20\", \"Text4\": \"0.5\"}, \"clicks\": [\"X\"]}\n")
execute_process(COMMAND ${BATCH} INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/batch_in.jsonl
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "\"Text13\":\"117.062\"")
  message(FATAL_ERROR "good line (${status}): ${out}")
endif()

file(APPEND ${CMAKE_CURRENT_BINARY_DIR}/batch_in.jsonl "{\"sheet\": \"Form9\"}\n")
execute_process(COMMAND ${BATCH} INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/batch_in.jsonl
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 1 OR NOT out MATCHES "\"error\":\"line 2: unknown sheet")
  message(FATAL_ERROR "refused line (${status}): ${out}")
endif()

# --version gives the project's version; --help begins with the synopsis naming every option.
execute_process(COMMAND ${BATCH} --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version STREQUAL "gearcalc-batch ${VERSION}\n")
  message(FATAL_ERROR "--version (${status}): '${version}', wanted 'gearcalc-batch ${VERSION}'")
endif()
foreach(option --checks --max-line-bytes --version --help)
  string(REGEX MATCH "^Usage:[^\n]*\n[^\n]*\n[^\n]*\n" usage "${help}")
  string(FIND "${usage}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the synopsis of --help leaves out ${option}: ${usage}")
  endif()
endforeach()
