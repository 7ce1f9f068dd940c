# Turns the export list into each linker's own form.

set(NUXKA_EXPORT_LIST ${PROJECT_SOURCE_DIR}/src/frame/exports.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUXKA_EXPORT_LIST})

# How many bytes of arguments a standard-call function of this form removes.
function(nuxka_argument_bytes form type result)
    set(value_float 4)
    set(value_double 8)
    set(value_Cplx32f 8)
    set(value_Cplx64f 16)
    if(form STREQUAL WithValue)
        math(EXPR bytes "12 + ${value_${type}}")
    elseif(form MATCHES "Binary|TwoResults")
        set(bytes 16)
    else()
        set(bytes 12)
    endif()
    set(${result} ${bytes} PARENT_SCOPE)
endfunction()

function(nuxka_export_public_names target)
    file(STRINGS ${NUXKA_EXPORT_LIST} lines REGEX "^NUX_EXPORT")
    set(ordinal 1)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "\\(([^,]+), ([A-Za-z]+)<([^>]+)>" _ "${line}")
        set(name ${CMAKE_MATCH_1})
        nuxka_argument_bytes(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} bytes)
        string(APPEND symbols "    ${name};\n")
        string(APPEND exports "${name} @${ordinal}\n")
        string(APPEND imports "${name}@${bytes} @${ordinal}\n")
        math(EXPR ordinal "${ordinal} + 1")
    endforeach()

    set(base ${PROJECT_BINARY_DIR}/nuxka)
    if(WIN32)
        # The DLL exports plain names, while a caller's object code asks for decorated ones: the import library that
        # joins the two is made from a list of its own.
        file(CONFIGURE OUTPUT ${base}.def
             CONTENT "EXPORTS\n${exports}nuxkaGetLibVersion = nuxkaGetLibVersion@0 @${ordinal}\n")
        file(CONFIGURE OUTPUT ${base}-imports.def CONTENT "EXPORTS\n${imports}nuxkaGetLibVersion@0 @${ordinal}\n")
        target_sources(${target} PRIVATE ${base}.def)
        add_custom_command(TARGET ${target} POST_BUILD VERBATIM
            COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${base}-imports.def --dllname $<TARGET_FILE_NAME:${target}>
                    --output-lib $<TARGET_LINKER_FILE:${target}>)
    else()
        file(CONFIGURE OUTPUT ${base}.map CONTENT "{\n  global:\n${symbols}    nuxkaGetLibVersion;\n  local: *;\n};\n")
        target_link_options(${target} PRIVATE LINKER:--version-script=${base}.map)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${base}.map)
    endif()
endfunction()
