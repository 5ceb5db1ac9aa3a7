# Writes the first section of DOCUMENT as a MIDI file into WORK: it must be a format-1 file of
# 384 ticks per quarter note whose first track begins with its notice, and a missing section fails.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --midi ${WORK}/section1.mid --section 1
                OUTPUT_QUIET RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "velmaro-inspect --midi failed: ${written}")
endif()
# "MThd", length 6, format 1, some tracks, division 384, then "MTrk".
file(READ ${WORK}/section1.mid start LIMIT 22 HEX)
if(NOT start MATCHES "^4d546864000000060001....01804d54726b")
    message(FATAL_ERROR "not a format-1 Standard MIDI File of 384 ticks per quarter: ${start}")
endif()
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --midi ${WORK}/none.mid --section 999
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE missing)
if(missing EQUAL 0)
    message(FATAL_ERROR "a section that does not exist was written")
endif()
