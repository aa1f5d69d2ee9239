# suite_office_package(<source folder> <output file> <list variable>)
# Zips a template authored as unpacked XML into an Office package; the output
# is appended to the list variable of the caller.
function(suite_office_package folder output outputs)
    file(GLOB_RECURSE parts CONFIGURE_DEPENDS LIST_DIRECTORIES false "${folder}/*")
    add_custom_command(OUTPUT "${output}"
        COMMAND zumaro_officepack "${folder}" "${output}"
        DEPENDS zumaro_officepack ${parts}
        COMMENT "Packing ${output}"
        VERBATIM)
    set(${outputs} ${${outputs}} "${output}" PARENT_SCOPE)
endfunction()
