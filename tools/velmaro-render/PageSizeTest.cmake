# Draws a page of DOCUMENT (a page of landscape paper) into WORK with velmaro-render --page: the
# picture has the size given with --size, else that of a landscape page, 1200 x 900, with the
# full-page view's window fitted once its scroll bars are gone.
file(MAKE_DIRECTORY ${WORK})

# The width and height of a PNG file, from its header.
function(png_size png result)
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${result} "${width}x${height}" PARENT_SCOPE)
endfunction()

# Draws page 8 into a picture with the switches given and checks its size.
function(check_page picture expected)
    execute_process(COMMAND ${RENDER} ${DOCUMENT} --page 8 ${ARGN} --out ${WORK}/${picture} RESULT_VARIABLE drawn)
    if(NOT drawn EQUAL 0)
        message(FATAL_ERROR "velmaro-render --page 8 ${ARGN} failed: ${drawn}")
    endif()
    png_size(${WORK}/${picture} size)
    if(NOT size STREQUAL expected)
        message(FATAL_ERROR "${picture} is ${size}, not ${expected}")
    endif()
endfunction()

check_page(pavana-page-8.png 1200x900)
check_page(pavana-page-8-small.png 640x480 --size 640x480)
