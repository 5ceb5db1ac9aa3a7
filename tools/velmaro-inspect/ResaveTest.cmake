# Prints DOCUMENT, writes it back into WORK and prints the copy: both prints must be equal. Quiet,
# the tool writes the copy and prints nothing; a file it cannot read it refuses in its own name.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --resave ${WORK}/resaved.qv3
                OUTPUT_FILE ${WORK}/original.json RESULT_VARIABLE first)
execute_process(COMMAND ${INSPECT} ${WORK}/resaved.qv3 OUTPUT_FILE ${WORK}/resaved.json RESULT_VARIABLE second)
if(NOT first EQUAL 0 OR NOT second EQUAL 0)
    message(FATAL_ERROR "velmaro-inspect failed: ${first}, ${second}")
endif()
file(READ ${WORK}/original.json original)
file(READ ${WORK}/resaved.json resaved)
if(NOT original STREQUAL resaved)
    message(FATAL_ERROR "the resaved document prints differently: see ${WORK}")
endif()

execute_process(COMMAND ${INSPECT} ${DOCUMENT} --quiet --resave ${WORK}/quiet.qv3
                OUTPUT_VARIABLE printed RESULT_VARIABLE quiet)
if(NOT quiet EQUAL 0 OR NOT printed STREQUAL "" OR NOT EXISTS ${WORK}/quiet.qv3)
    message(FATAL_ERROR "velmaro-inspect --quiet: status ${quiet}, printed ${printed}")
endif()

file(WRITE ${WORK}/unreadable.qv3 "no document")
execute_process(COMMAND ${INSPECT} ${WORK}/unreadable.qv3 OUTPUT_QUIET ERROR_VARIABLE refusal RESULT_VARIABLE refused)
if(NOT refused EQUAL 1 OR NOT refusal MATCHES "^velmaro-inspect: ")
    message(FATAL_ERROR "velmaro-inspect refuses an unreadable file with ${refused}: ${refusal}")
endif()
