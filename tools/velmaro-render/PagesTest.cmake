# Prints the pages of DOCUMENT into WORK with velmaro-render --pages: the PDF holds as many pages
# as the document has (the count the tool writes), pages 1-1 make one page, and a range that is no
# range fails.
file(MAKE_DIRECTORY ${WORK})

# The page objects of a PDF file.
function(count_pages pdf result)
    file(STRINGS ${pdf} pages REGEX "/Type */Page([^s]|$)")
    list(LENGTH pages count)
    set(${result} ${count} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${RENDER} ${DOCUMENT} --pages --out ${WORK}/book.pdf
                RESULT_VARIABLE printed OUTPUT_VARIABLE documentPages OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT printed EQUAL 0)
    message(FATAL_ERROR "velmaro-render --pages failed: ${printed}")
endif()
count_pages(${WORK}/book.pdf pdfPages)
if(NOT documentPages GREATER 0 OR NOT pdfPages EQUAL documentPages)
    message(FATAL_ERROR "the PDF holds ${pdfPages} pages of the document's ${documentPages}")
endif()

execute_process(COMMAND ${RENDER} ${DOCUMENT} --pages 1-1 --out ${WORK}/first.pdf RESULT_VARIABLE printed)
count_pages(${WORK}/first.pdf firstPages)
if(NOT printed EQUAL 0 OR NOT firstPages EQUAL 1)
    message(FATAL_ERROR "pages 1-1 printed ${firstPages} pages (${printed})")
endif()

execute_process(COMMAND ${RENDER} ${DOCUMENT} --pages 1-x --out ${WORK}/wrong.pdf RESULT_VARIABLE refused
                ERROR_QUIET)
if(refused EQUAL 0)
    message(FATAL_ERROR "a range that is no range was taken")
endif()
