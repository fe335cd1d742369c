# loto6_write_desktop_entry(<template> <output> <executable> <application id>)
# Writes the desktop entry with Exec set to the executable's absolute path,
# quoted and escaped as a desktop entry requires when the path holds a space
# or another reserved character, and Icon set to the application id. Used
# when configuring (a copy in the build folder) and again when installing,
# where the prefix may have been changed with `cmake --install --prefix`.
function(loto6_write_desktop_entry template output executable id)
    get_filename_component(executable "${executable}" ABSOLUTE)
    if(executable MATCHES "^[A-Za-z0-9/._+-]+$")
        set(exec "${executable}")
    else()
        # Inside a quoted argument \ " ` $ take a backslash; the string value
        # then doubles every backslash. A literal % is written %%.
        string(REPLACE "\\" "\\\\\\\\" exec "${executable}")
        string(REPLACE "\"" "\\\\\"" exec "${exec}")
        string(REPLACE "`" "\\\\`" exec "${exec}")
        string(REPLACE "$" "\\\\$" exec "${exec}")
        string(REPLACE "%" "%%" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    set(LOTO6_DESKTOP_EXEC "${exec}")
    set(LOTO6_APP_ID "${id}")
    configure_file("${template}" "${output}" @ONLY)
endfunction()
