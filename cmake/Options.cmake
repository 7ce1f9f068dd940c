# Compiler options. The order of operations is the algorithm, so nothing may fuse, reorder or fold the arithmetic.

set(NUXKA_LIBRARY_OPTIONS
    -ffp-contract=off -frounding-math -fsignaling-nans -fno-math-errno -fno-exceptions -fno-rtti
    -Wdouble-promotion -Wfloat-conversion -Wno-psabi)
if(WIN32)
    list(APPEND NUXKA_LIBRARY_OPTIONS -mincoming-stack-boundary=2) # callers may align the stack to only 4 bytes
    # Unoptimised code would pass every scalar through the x87, which makes a signalling NaN quiet.
    list(APPEND NUXKA_LIBRARY_OPTIONS $<$<CONFIG:Debug>:-O2>)
endif()

set(common -msse2 -mfpmath=sse -Wall -Wextra)
if(NUXKA_WERROR)
    list(APPEND common -Werror)
endif()
if(NUXKA_SANITIZE)
    list(APPEND common -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${common}>")
