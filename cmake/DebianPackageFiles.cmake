# Run by CPack once the files are installed into its staging folder and
# before the Debian package is made of them: the manual page compressed and
# the changelog added, as Debian packages carry them.
set(loto6_usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(loto6_manual_pages "${loto6_usr}/share/man/man1/loto6.1")
set(loto6_copyright "${loto6_usr}/share/doc/loto6/copyright")
if(NOT EXISTS "${loto6_manual_pages}" OR NOT EXISTS "${loto6_copyright}")
    message(FATAL_ERROR "no manual page or copyright under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
execute_process(COMMAND gzip -9nf "${loto6_manual_pages}" COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(loto6_doc "${loto6_copyright}" DIRECTORY)
execute_process(COMMAND gzip -9nc "${CPACK_LOTO6_CHANGELOG}"
    OUTPUT_FILE "${loto6_doc}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
